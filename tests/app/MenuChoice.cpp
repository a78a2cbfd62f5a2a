/*
 * Answers the next pop-up menu as a user would. A zero-delay timer is queued before `open` runs,
 * so it fires on the first event loop to turn, reads every item's text, then clicks the chosen
 * item or presses Escape.
 */
#include "MenuChoice.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tavrix::testing {

QStringList answerNextMenu(int index, const std::function<void()>& open) {
    QStringList texts;
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT only leaves the lambda, so `answered` stays false and the wait below
        // fails.
        ASSERT_NE(menu, nullptr) << "no menu opened";
        answered = true;
        const QList<QAction*> actions = menu->actions();
        for (const QAction* action : actions)
            texts << action->text();
        // An index at or past the last item is answered like a negative one.
        if (index < 0 || index >= actions.size()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions[index]).center());
    });
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }));
    return texts;
}

} // namespace tavrix::testing
