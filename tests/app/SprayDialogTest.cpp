#include "app/ui/SprayDialog.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace tavrix::app {
namespace {

TEST(SprayDialog, IsTitledByTheProgram) {
    int argc = 1;
    char name[] = "tavrix";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    SprayDialog dialog;
    EXPECT_TRUE(dialog.windowTitle().startsWith("Tavrix v1.0"));
}

} // namespace
} // namespace tavrix::app
