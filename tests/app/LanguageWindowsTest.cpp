// Every window in every shipped language: no text is cut, and no text a player reads is missing
// from the language file (checked with a pseudo-language whose every text is marked and longer).
#include "app/core/Session.h"
#include "app/ui/AddMenu.h"
#include "app/ui/FitWindow.h"
#include "app/ui/SingleFitWindow.h"
#include "app/ui/SprayDialog.h"
#include "app/ui/WorkProgressDialog.h"
#include "config/LanguageTexts.h"
#include "fileops/FileOperation.h"
#include "info/CstInfoPopup.h"
#include "platform/OwnProgram.h"
#include "spray/BuildSummary.h"

#include "DialogFixture.h"
#include "MenuChoice.h"
#include "PictureMaking.h"
#include "ScriptedPrompt.h"
#include "SprayTree.h"
#include "TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;

const fs::path kResources = fs::path(TAVRIX_SOURCE_DIR) / "resources";

std::vector<fs::path> shippedLanguageFiles() {
    std::vector<fs::path> files{kResources / "language.ini"};
    for (const fs::directory_entry& entry : fs::directory_iterator(kResources / "languages"))
        files.push_back(entry.path());
    std::sort(files.begin() + 1, files.end());
    return files;
}

// The pseudo-language: every value of the English file between markers and 40% longer, its
// placeholders kept, so that a text without the markers cannot have come from the file.
constexpr std::string_view kOpen = "\xE2\x9F\xA6";  // U+27E6
constexpr std::string_view kClose = "\xE2\x9F\xA7"; // U+27E7

std::string pseudoLanguage() {
    std::ifstream english(kResources / "language.ini");
    std::ostringstream pseudo;
    std::string line;
    while (std::getline(english, line)) {
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == ';' || line[0] == '[' || equals == std::string::npos) {
            pseudo << line << '\n';
            continue;
        }
        std::string value = line.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::string padding;
        for (std::size_t i = 0; i < (value.size() * 2 + 4) / 5; ++i)
            padding += "\xC3\xA9"; // é
        pseudo << line.substr(0, equals + 1) << kOpen << value << padding << kClose << '\n';
    }
    return pseudo.str();
}

// The texts a window shows: its title, captions, buttons, group titles and table heads.
QStringList shownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (const auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (const auto* box = qobject_cast<QComboBox*>(widget); box && box->isEditable())
            texts << box->currentText();
    }
    for (const QTableWidget* table : window->findChildren<QTableWidget*>()) {
        for (int column = 0; column < table->columnCount(); ++column) {
            texts << table->horizontalHeaderItem(column)->text();
            for (int row = 0; row < table->rowCount(); ++row) {
                if (const QTableWidgetItem* cell = table->item(row, column))
                    texts << cell->text();
            }
        }
    }
    return texts;
}

// What is left of a text once the marked spans, the allowed words and everything but letters
// are gone: empty for a text that comes from the pseudo-language file.
QString unmarkedLetters(QString text, const QStringList& allowed) {
    const QString open = QString::fromUtf8(kOpen.data(), static_cast<qsizetype>(kOpen.size()));
    const QString close = QString::fromUtf8(kClose.data(), static_cast<qsizetype>(kClose.size()));
    // Innermost first: a filled-in text may hold another.
    for (qsizetype end = text.indexOf(close); end >= 0; end = text.indexOf(close)) {
        const qsizetype start = text.lastIndexOf(open, end);
        if (start < 0)
            break;
        text.remove(start, end + close.size() - start);
    }
    for (const QString& word : allowed)
        text.remove(word);
    // The sign between a size's numbers: "256 x 256", "6.0 x".
    text.remove(QRegularExpression(QStringLiteral("\\bx\\b")));
    QString letters;
    for (const QChar c : text) {
        if (c.isLetter())
            letters += c;
    }
    return letters;
}

// A text control is as wide as the text it shows, with its style's frame and check mark.
void expectTextsFit(QWidget* window, const std::string& where) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        int needed = 0;
        int room = widget->width();
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap())
                continue;
            needed = metrics.horizontalAdvance(label->text());
            room = label->contentsRect().width();
        } else if (const auto* box = qobject_cast<QCheckBox*>(widget)) {
            needed = metrics.horizontalAdvance(box->text()) +
                     box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        } else if (const auto* button = qobject_cast<QPushButton*>(widget)) {
            needed = metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) +
                     2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        } else if (const auto* group = qobject_cast<QGroupBox*>(widget)) {
            needed = metrics.horizontalAdvance(group->title());
        }
        EXPECT_LE(needed, room) << where << ": " << widget->objectName().toStdString() << " \""
                                << shownTexts(widget).join(QString()).toStdString() << "\"";
        // Inside its window, so that nothing is cut at the window's edge either.
        EXPECT_LE(widget->mapTo(window, QPoint(widget->width(), 0)).x(), window->width())
            << where << ": " << widget->objectName().toStdString();
    }
}

// A program directory in one language, with the windows a player meets.
class LanguageWindows : public ::testing::Test {
protected:
    LanguageWindows() : program(root.path() / "program") { fs::create_directories(program); }

    void useLanguage(const std::string& text) {
        testing::writeFile(program / "language.ini", text);
    }
    config::IniFile texts() const { return config::IniFile((program / "language.ini").string()); }

    SprayDialog& dialog() {
        if (!dialog_)
            dialog_ = std::make_unique<SprayDialog>(
                *Session::start(prompt, testing::LanguageOnlyRegistry(),
                                platform::Installation::portableAt(program.string())),
                boxes, chooser);
        return *dialog_;
    }

    // Every window but the dialog and the boxes, each handed to `look` once it is laid out.
    void walkWindows(const std::function<void(QWidget&, const std::string&)>& look) {
        config::IniFile language = texts();
        look(dialog(), "main dialog");
        info::CstInfoPopup popup(info::InfoPopupCaptions::read(language), nullptr);
        AnimationSettings settings;
        settings.animationMode = true;
        popup.showFrame(picture("frame.png", 32, 32), settings);
        look(popup, "information popup");
        FitRequest request;
        for (int i = 0; i < 12; ++i)
            request.entries.push_back(picture("f" + std::to_string(i) + ".png", 600, 600));
        request.asIs = {request.entries, 512, 512};
        request.offerBuildAsIs = true;
        FitWindow fit(language, request);
        fit.show();
        QApplication::processEvents();
        look(fit, "fit window");
        SingleFitWindow single(SingleFitModel(
            language, {{0, picture("frame.png", 32, 32), {1024, 1024}}}, 524288, false));
        single.show();
        QApplication::processEvents();
        look(single, "fit page for single sprays");
        for (const auto kind :
             {WorkProgressDialog::Kind::Sprays, WorkProgressDialog::Kind::Animation}) {
            WorkProgressDialog progress(kind, language, nullptr);
            progress.showStage({spray::BuildStep::Compiling, 0, 2, picture("frame.png", 32, 32)});
            QApplication::processEvents();
            look(progress, "progress window");
            progress.requestStop();
            QApplication::processEvents();
            look(progress, "progress window, stopping");
        }
        WorkProgressDialog import(WorkProgressDialog::Kind::GifImport, language, nullptr);
        import.startImport("/pictures/dance.gif");
        import.showFramesWritten(3, 10);
        QApplication::processEvents();
        look(import, "import progress window");
    }

    std::string picture(const std::string& name, int width, int height) {
        const fs::path path = root.path() / "pictures" / name;
        if (!fs::exists(path))
            testing::writePicture(path, width, height);
        return path.string();
    }

    testing::TempDir root;
    fs::path program;
    testing::ScriptedPrompt prompt;
    testing::AnsweringAtOnce boxes{prompt};
    testing::ScriptedFileChooser chooser;
    std::unique_ptr<SprayDialog> dialog_;
};

// Each label, button and box is as wide as its text in every language, the "Game:" label too;
// the pseudo-language's longer texts widen the windows instead of being cut.
TEST_F(LanguageWindows, NoTextIsCutInAnyLanguage) {
    std::vector<std::pair<std::string, std::string>> languages;
    for (const fs::path& file : shippedLanguageFiles())
        languages.emplace_back(file.filename().string(), testing::readFile(file));
    languages.emplace_back("pseudo-language", pseudoLanguage());
    for (const auto& language : languages) {
        const std::string& name = language.first;
        useLanguage(language.second);
        dialog_.reset();
        walkWindows([&name](QWidget& window, const std::string& where) {
            expectTextsFit(&window, name + ", " + where);
        });
    }
}

// With every text of the file marked, no window, menu or box shows a text without the markers
// but file names, numbers, the program's name and the window title's Steam part.
TEST_F(LanguageWindows, EveryShownTextComesFromTheLanguageFile) {
    useLanguage(pseudoLanguage());
    for (const char* folder : {"hl2/materialsrc/animated", "hl2/materials/animated", "imports"})
        fs::create_directories(program / "convt" / folder);
    const std::string small = picture("small.png", 16, 16);
    const std::string large = picture("large.png", 64, 64);
    const std::string huge = picture("huge.png", 4, 4);
    testing::claimSize(huge, 20000, 20000);
    const std::string notGif = picture("still.gif.png", 4, 4);
    const QStringList allowed{
        QString::fromStdString(root.path().string()), QStringLiteral("pictures"),
        QStringLiteral("small.png"), QStringLiteral("large.png"), QStringLiteral("huge.png"),
        QStringLiteral("still.gif.png"), QStringLiteral("dance.gif"), QStringLiteral("tavrix"),
        QStringLiteral("Tavrix v1.0  [STEAM: english]"),
        // The popup's lines of numbers and the picture's format.
        QStringLiteral("px"), QStringLiteral("KB"), QStringLiteral("PNG")};
    const auto expectMarked = [&allowed](const QString& text, const std::string& where) {
        // The popup's file name, cut at its start to fit, and the move-down button's "v".
        if (text.endsWith(QStringLiteral("frame.png")) || text == QStringLiteral("v"))
            return;
        EXPECT_EQ(unmarkedLetters(text, allowed).toStdString(), "")
            << where << ": \"" << text.toStdString() << "\"";
    };

    walkWindows([&](QWidget& window, const std::string& where) {
        for (const QString& text : shownTexts(&window))
            expectMarked(text, where);
    });
    const QStringList menu =
        testing::answerNextMenu(-1, [this] { openAddMenu(&dialog(), texts(), QPoint(), {}); });
    EXPECT_EQ(menu.size(), 5);
    for (const QString& item : menu)
        expectMarked(item, "add menu");

    // The boxes of Add (refused and differing pictures), of Create without a game, of a GIF
    // import of a file that is none, of a build that made nothing, and the read-only question.
    chooser.addChoice(std::vector<std::string>{small, large, huge});
    dialog().findChild<QPushButton*>(QStringLiteral("addButton"))->click();
    testing::waitForWork(dialog());
    dialog().importAnimatedGif(notGif);
    testing::waitForWork(dialog());
    dialog().findChild<QPushButton*>(QStringLiteral("createButton"))->click();
    testing::waitForWork(dialog());
    spray::BuildReport report;
    report.installed = {"/logos/a.vtf"};
    report.failures = {{small, "x"}, {large, "y"}};
    prompt.show({spray::buildSummary(report, texts()), "tavrix"});
    const fs::path readOnly = program / "kept.tga";
    testing::writeFile(readOnly, "x");
    fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::remove);
    prompt.addAnswer(platform::Answer::No);
    const config::IniFile language = texts();
    fileops::FileOperation(prompt, [&language](const std::string& name) {
        return config::readOnlyQuestion(language, name);
    }).Delete(readOnly.string());

    // The two of Add, the GIF's, Create's refusal, the summary and the question; the summary's
    // reasons "x" and "y" stand for the reasons of other boxes.
    ASSERT_EQ(prompt.shown().size(), 6u) << ::testing::PrintToString(prompt.texts());
    QStringList boxAllowed = allowed;
    boxAllowed << QStringLiteral("/logos/a.vtf") << QStringLiteral("kept.tga");
    for (const platform::Message& box : prompt.shown()) {
        QString text = QString::fromStdString(box.text);
        if (&box == &prompt.shown()[4])
            text.remove(QStringLiteral(": x")).remove(QStringLiteral(": y"));
        EXPECT_EQ(unmarkedLetters(text, boxAllowed).toStdString(), "") << box.text;
        EXPECT_EQ(unmarkedLetters(QString::fromStdString(box.caption), boxAllowed).toStdString(),
                  "")
            << box.caption;
    }
}

} // namespace
} // namespace tavrix::app
