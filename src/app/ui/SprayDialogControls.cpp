/*
 * Builds the main window's controls in four steps that the constructor runs in order. create makes
 * each widget as a child of the window, and name gives each one an object name. setUp sets the
 * starting states and the tab chain, and layOut turns the template's dialog-unit rectangles into
 * pixels for the window's font and places the widgets. setCaptions later replaces the built-in
 * German texts with the language file's and lays everything out again, because longer captions can
 * widen controls and the window. fillComboBox is a free helper for refilling a combo box and
 * choosing its selection.
 */
#include "app/ui/SprayDialogControls.h"

#include "app/ui/DialogUnits.h"
#include "app/ui/SprayDialogLayout.h"
#include "config/LanguageTexts.h"
#include "info/FrameListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace tavrix::app {

namespace {

QString fromText(const std::string& text) {
    return QString::fromStdString(text);
}

// The over-limit marker's picture: 8 x 8 pure red.
QPixmap redSquare() {
    QPixmap pixmap(8, 8);
    pixmap.fill(QColor(255, 0, 0));
    return pixmap;
}

} // namespace

// create must run first because every later step dereferences the widgets it makes. layOut reads
// the combo boxes' size hints, so it runs after setUp has set their size-adjust policy.
SprayDialogControls::SprayDialogControls(QDialog* window) {
    create(window);
    name();
    setUp();
    layOut(window);
}

// Each widget is parented to the window, and Qt deletes children with their parent. The texts set
// here stay in place until setCaptions replaces them.
void SprayDialogControls::create(QDialog* window) {
    // Created first so that it lies beneath the controls drawn over its frame.
    frameGroup = new QGroupBox(window);
    closeButton = new QPushButton(QStringLiteral("Beenden"), window);
    frameListBox = new info::FrameListBox(window);
    addButton = new QPushButton(QStringLiteral("Hinzufügen"), window);
    removeButton = new QPushButton(QStringLiteral("Entfernen"), window);
    createButton = new QPushButton(QStringLiteral("Erstellen"), window);
    accountBox = new QComboBox(window);
    accountLabel = new QLabel(QStringLiteral("Steam-Account:"), window);
    infoButton = new QPushButton(QStringLiteral("Info"), window);
    moveUpButton = new QPushButton(QStringLiteral("^"), window);
    moveDownButton = new QPushButton(QStringLiteral("v"), window);
    gameBox = new QComboBox(window);
    gameLabel = new QLabel(QStringLiteral("Spiel:"), window);
    animationBox = new QCheckBox(QStringLiteral("Als Animation erstellen"), window);
    gaugeBar = new QProgressBar(window);
    overLimitMarker = new QLabel(window);
    addMenuButton = new QPushButton(QStringLiteral(">"), window);
}

void SprayDialogControls::setUp() {
    // With this policy a box's size hint does not follow its longest item, so long account or game
    // names do not push the box past its placed width.
    for (QComboBox* box : {accountBox, gameBox})
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The list starts empty, so there is nothing yet to remove or build.
    removeButton->setEnabled(false);
    createButton->setEnabled(false);
    // The gauge works in percent, 0 to 100, with no text. The gauge and the red marker both start
    // hidden.
    gaugeBar->setRange(0, 100);
    gaugeBar->setValue(0);
    gaugeBar->setTextVisible(false);
    gaugeBar->hide();
    overLimitMarker->setPixmap(redSquare());
    overLimitMarker->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    overLimitMarker->setAlignment(Qt::AlignCenter);
    overLimitMarker->hide();

    // The template's order: Close first, then the list, the buttons and boxes.
    QWidget* const tabOrder[] = {closeButton,    frameListBox, addButton,    removeButton,
                                 createButton,   accountBox,   infoButton,   moveUpButton,
                                 moveDownButton, gameBox,      animationBox, addMenuButton};
    // Chains each control to the next. The 12 entries give 11 setTabOrder calls, and the i + 1
    // bound stops before an out-of-range pair. Labels, the group box, the gauge bar and the marker
    // are left out of the chain.
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);
}

// Names by which tests and style sheets find the controls.
void SprayDialogControls::name() {
    const std::pair<QWidget*, const char*> names[] = {{frameGroup, "frameGroup"},
                                                      {closeButton, "closeButton"},
                                                      {frameListBox, "frameList"},
                                                      {addButton, "addButton"},
                                                      {removeButton, "removeButton"},
                                                      {createButton, "createButton"},
                                                      {accountBox, "accountBox"},
                                                      {accountLabel, "accountLabel"},
                                                      {infoButton, "infoButton"},
                                                      {moveUpButton, "moveUpButton"},
                                                      {moveDownButton, "moveDownButton"},
                                                      {gameBox, "gameBox"},
                                                      {gameLabel, "gameLabel"},
                                                      {animationBox, "animationBox"},
                                                      {gaugeBar, "gaugeBar"},
                                                      {overLimitMarker, "overLimitMarker"},
                                                      {addMenuButton, "addMenuButton"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
}

void SprayDialogControls::layOut(QDialog* window) {
    // Dialog units are converted from the window's font, so the same template scales with the font
    // size.
    const DialogUnits units(window->font());
    // The two combo boxes are missing here because they get their own height below.
    const std::pair<QWidget*, DialogRect> places[] = {
        {frameGroup, layout::kFrameGroup},     {closeButton, layout::kClose},
        {frameListBox, layout::kFrameList},    {addButton, layout::kAdd},
        {removeButton, layout::kRemove},       {createButton, layout::kCreate},
        {accountLabel, layout::kAccountLabel}, {infoButton, layout::kInfo},
        {moveUpButton, layout::kMoveUp},       {moveDownButton, layout::kMoveDown},
        {gameLabel, layout::kGameLabel},       {animationBox, layout::kAnimationBox},
        {gaugeBar, layout::kGaugeBar},         {overLimitMarker, layout::kMarker},
        {addMenuButton, layout::kAddMenu}};
    std::vector<info::Placement> placed;
    for (const auto& [widget, place] : places)
        placed.push_back({widget, units.toPixels(place)});
    // A closed combo box is as high as its style draws it; the table's height is its list's.
    for (const auto& [box, place] :
         {std::pair{accountBox, layout::kAccountBox}, std::pair{gameBox, layout::kGameBox}}) {
        QRect rect = units.toPixels(place);
        // For example, kAccountBox is 96 x 72 dialog units. The 72 covers the open list, so the
        // rect keeps its converted x, y and width and takes the box's own size-hint height.
        rect.setHeight(box->sizeHint().height());
        placed.push_back({box, rect});
    }
    // Texts longer than the template's controls widen them, and the window, instead of being cut.
    const int widened = info::widenForTexts(placed);
    for (const info::Placement& place : placed)
        place.control->setGeometry(place.rect);
    // The window gets a fixed size: the template's 293 x 175 dialog units in pixels, with only the
    // width grown by the widening. The player cannot resize it.
    window->setFixedSize(units.toPixelsX(layout::kWindow.width) + widened,
                         units.toPixelsY(layout::kWindow.height));
}

void SprayDialogControls::setCaptions(const config::IniFile& texts, QDialog* window) {
    namespace lang = config::lang;
    // Looks up each caption in the language file by its key.
    const auto caption = [&](const config::LanguageKey& key) {
        return fromText(config::languageText(texts, key));
    };
    accountLabel->setText(caption(lang::kStaticAccSelect));
    gameLabel->setText(caption(lang::kStaticGameSelect));
    frameGroup->setTitle(caption(lang::kStaticFrameGroup));
    addButton->setText(caption(lang::kButtonAdd));
    removeButton->setText(caption(lang::kButtonDel));
    createButton->setText(caption(lang::kButtonCreate));
    infoButton->setText(caption(lang::kButtonInfo));
    closeButton->setText(caption(lang::kButtonClose));
    animationBox->setText(caption(lang::kCheckBoxAsAnimated));
    // Lays out again because the new captions may be longer. Every layOut starts from the
    // template's constants, so repeated calls do not add up the widening.
    layOut(window);
}

void fillComboBox(QComboBox* box, const std::vector<std::string>& items,
                  std::string_view selected) {
    // Clears the old items first, so refilling replaces the list instead of appending to it.
    box->clear();
    for (const std::string& item : items)
        box->addItem(fromText(item));
    const auto found = std::find(items.begin(), items.end(), selected);
    // With no items nothing is selected (-1). A selection not among the items falls back to index
    // 0, and a match takes its own index. For example, items {"a", "b"} with "b" selects 1, and
    // with "c" they select 0.
    box->setCurrentIndex(items.empty()          ? -1
                         : found == items.end() ? 0
                                                : static_cast<int>(found - items.begin()));
}

} // namespace tavrix::app
