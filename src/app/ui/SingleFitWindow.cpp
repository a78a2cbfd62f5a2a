/*
 * Builds the single-spray fit page from its model and keeps the two in step. The constructor lays
 * out the intro, the limit box, the table and the buttons, then fills the table from the model.
 * Choosing another limit tells the model and refills the intro and the table. Ticking a row's box
 * tells the model that picture's choice. Create accepts and Cancel rejects, and asIs reads the
 * model's choices only for an accepted result.
 */
#include "app/ui/SingleFitWindow.h"

#include "config/LanguageTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

namespace tavrix::app {

namespace {

// Column indexes of the table; kColumns is their count.
enum Column { kPictureColumn, kFittedColumn, kAsIsColumn, kColumns };

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Enabled but neither selectable nor editable: the cells only show text.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

SingleFitWindow::SingleFitWindow(SingleFitModel model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
    namespace lang = config::lang;
    const config::IniFile& texts = model_.texts();
    const auto text = [&texts](const config::LanguageKey& key) {
        return fromUtf8(config::languageText(texts, key));
    };
    setWindowTitle(text(lang::kFitSingleTitle));
    intro_ = new QLabel(this);
    intro_->setWordWrap(true);
    auto* limitCaption = new QLabel(text(lang::kFitLimit), this);
    limitBox_ = new QComboBox(this);
    for (const std::string& item : model_.limitBox().items)
        limitBox_->addItem(fromUtf8(item));
    // Set before the signal is connected, so starting at the model's limit does not call
    // chooseLimit.
    limitBox_->setCurrentIndex(model_.limitBox().current);
    connect(limitBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.chooseLimit(index);
        // The intro and rows depend on the limit, so both are drawn anew.
        fillTable();
    });

    table_ = new QTableWidget(0, kColumns, this);
    table_->setHorizontalHeaderLabels(
        {text(lang::kFitPicture), text(lang::kFitFitted), text(lang::kFitAsItIs)});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);

    createButton_ = new QPushButton(text(lang::kFitCreate), this);
    createButton_->setDefault(true);
    connect(createButton_, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(text(lang::kFitCancel), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(limitCaption);
    limitRow->addWidget(limitBox_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(createButton_);
    buttons->addWidget(cancel);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(intro_);
    whole->addLayout(limitRow);
    whole->addWidget(table_, 1);
    whole->addLayout(buttons);
    // Starting size in pixels; the layouts still place the widgets inside.
    resize(640, 320);
    fillTable();
}

void SingleFitWindow::fillTable() {
    intro_->setText(fromUtf8(model_.intro()));
    const std::vector<SingleFitRow>& rows = model_.rows();
    // Each cell and check box is set anew below; the table deletes the items and widgets they
    // replace, so a refill leaves no stale box.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SingleFitRow& shown = rows[i];
        const int row = static_cast<int>(i);
        auto* name = cell(fromUtf8(shown.name));
        name->setToolTip(fromUtf8(shown.path));
        table_->setItem(row, kPictureColumn, name);
        table_->setItem(row, kFittedColumn, cell(fromUtf8(shown.fitted)));
        // Built as it is only when the player ticks it: the game may refuse such a spray.
        auto* asIs = new QCheckBox(fromUtf8(shown.asIs), table_);
        asIs->setChecked(shown.keptAsIs);
        // The row index is captured, so each box reports to the model for the picture it was made
        // for.
        connect(asIs, &QCheckBox::toggled, this,
                [this, i](bool kept) { model_.keepAsIs(i, kept); });
        table_->setCellWidget(row, kAsIsColumn, asIs);
    }
}

QCheckBox* SingleFitWindow::asIsBox(int row) const {
    // Null when the row has no check box or does not exist.
    return qobject_cast<QCheckBox*>(table_->cellWidget(row, kAsIsColumn));
}

std::optional<std::vector<bool>> SingleFitWindow::asIs(int result, std::size_t frames) const {
    // Only Accepted, which Create gives, reads the model's choices.
    if (result != QDialog::Accepted)
        return std::nullopt;
    return model_.asIs(frames);
}

} // namespace tavrix::app
