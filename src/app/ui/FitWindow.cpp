/*
 * The fit window builds its controls from its model, fills the table from the model's rows, and
 * answers each user action by telling the model, then redrawing only what it changed. Choosing a
 * limit refills the whole table, a step change refills that row's step-dependent cells, and a
 * selection change updates the Use button and restarts the preview. Rows the model gives a step
 * box get a spin box in the step column. The window ends by accept (Use, or a double-click on a
 * usable row), done(kBuildAsIs) or reject, and fitEnding turns the result code back into an
 * ending.
 */
#include "app/ui/FitWindow.h"

#include "config/LanguageTexts.h"
#include "info/AnimationPreview.h"

#include <QBrush>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavrix::app {

namespace {

// The column order must match the header labels set in createControls; kColumns is the count.
enum Column { kSizeColumn, kStepColumn, kFramesColumn, kBytesColumn, kSpeedColumn, kColumns };

constexpr int kPreviewSide = 256;

// Cells can be selected but not edited, since ItemIsEditable is left out.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

FitWindow::FitWindow(const config::IniFile& texts, FitRequest request, QWidget* parent)
    : QDialog(parent), texts_(texts), model_(texts, std::move(request)) {
    setWindowTitle(text(config::lang::kFitTitle));
    createControls();
    layOutControls();
    fillTable();
}

QString FitWindow::text(const config::LanguageKey& key) const {
    return QString::fromStdString(config::languageText(texts_, key));
}

void FitWindow::createControls() {
    namespace lang = config::lang;
    intro_ = new QLabel(text(lang::kFitIntro), this);
    intro_->setWordWrap(true);
    limitCaption_ = new QLabel(text(lang::kFitLimit), this);
    limitBox_ = new QComboBox(this);
    for (const std::string& item : model_.limitBox().items)
        limitBox_->addItem(QString::fromStdString(item));
    limitBox_->setCurrentIndex(model_.limitBox().current);
    connect(limitBox_, &QComboBox::currentIndexChanged, this, &FitWindow::onLimitChosen);

    table_ = new QTableWidget(0, kColumns, this);
    table_->setHorizontalHeaderLabels({text(lang::kFitFrameSize), text(lang::kFitStep),
                                       text(lang::kFitFrames), text(lang::kFitBytes),
                                       text(lang::kFitSpeed)});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column, the speed, takes whatever width the others leave.
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &FitWindow::onSelectionChanged);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        // A double-click only accepts when the model allows using the selected row, the same test
        // that enables Use.
        if (model_.useEnabled(selectedRow()))
            accept();
    });

    nothingFits_ = new QLabel(text(lang::kFitNothingFits), this);
    preview_ = new info::AnimationPreview(this);
    preview_->setFixedSize(kPreviewSide, kPreviewSide);

    useButton_ = new QPushButton(text(lang::kFitUseLine), this);
    // Enter presses Use.
    useButton_->setDefault(true);
    connect(useButton_, &QPushButton::clicked, this, &QDialog::accept);
    asIsButton_ = new QPushButton(text(lang::kFitBuildAsIs), this);
    asIsButton_->setVisible(model_.asIsButtonShown());
    // Result 2 is told apart from Accepted (1) and Rejected (0) by fitEnding.
    connect(asIsButton_, &QPushButton::clicked, this, [this] { done(kBuildAsIs); });
    cancelButton_ = new QPushButton(text(lang::kFitCancel), this);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void FitWindow::layOutControls() {
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(limitCaption_);
    limitRow->addWidget(limitBox_, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(intro_);
    left->addLayout(limitRow);
    left->addWidget(table_, 1);
    left->addWidget(nothingFits_);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(preview_, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(useButton_);
    buttons->addWidget(asIsButton_);
    buttons->addWidget(cancelButton_);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(body, 1);
    whole->addLayout(buttons);
    resize(760, 380);
}

void FitWindow::fillTable() {
    // The blocker keeps itemSelectionChanged quiet while rows are cleared and rebuilt, and also
    // through selectRow below, which is why onSelectionChanged is called at the end by hand.
    const QSignalBlocker quiet(table_);
    table_->setRowCount(0);
    const std::vector<FitRow>& rows = model_.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        table_->insertRow(row);
        const FitRow& shown = rows[i];
        table_->setItem(row, kSizeColumn,
                        cell(QString::fromStdString(shown.size),
                             shown.stepBox ? Qt::AlignRight : Qt::AlignLeft));
        if (shown.stepBox) {
            auto* step = new QSpinBox(table_);
            step->setRange(shown.smallestStep, shown.largestStep);
            step->setValue(shown.step);
            // The row number is captured by value; a limit change rebuilds the table, spin boxes
            // included, so it stays right.
            connect(step, &QSpinBox::valueChanged, this,
                    [this, row](int value) { onStepChanged(row, value); });
            table_->setCellWidget(row, kStepColumn, step);
        } else {
            table_->setItem(row, kStepColumn, cell(QString::number(shown.step)));
        }
        // Frames, bytes and speed depend on the step, so they are filled apart and can be redone
        // alone.
        fillRow(row);
    }
    nothingFits_->setVisible(model_.nothingFitsShown());
    table_->selectRow(model_.defaultRow());
    onSelectionChanged();
}

void FitWindow::fillRow(int row) {
    const FitRow& shown = model_.rows()[static_cast<std::size_t>(row)];
    table_->setItem(row, kFramesColumn, cell(QString::number(shown.framesKept)));
    // The byte count uses the locale's digit grouping, so 122880 shows as 122,880 in an English
    // locale.
    auto* bytes = cell(QLocale().toString(static_cast<qlonglong>(shown.bytes)));
    if (shown.overLimit)
        bytes->setForeground(QBrush(Qt::red));
    table_->setItem(row, kBytesColumn, bytes);
    table_->setItem(row, kSpeedColumn, cell(QString::fromStdString(shown.speed), Qt::AlignLeft));
}

void FitWindow::onLimitChosen(int index) {
    model_.chooseLimit(index);
    fillTable();
}

void FitWindow::onStepChanged(int row, int step) {
    model_.setStep(row, step);
    fillRow(row);
    // The Use button and the preview only change when the edited row is the selected one.
    if (selectedRow() == row)
        onSelectionChanged();
}

int FitWindow::selectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    // Selection is single-row, so the first range's top row is the selection; -1 when nothing is
    // selected, which the model's calls receive as it is.
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

std::optional<sizing::FitLine> FitWindow::selectedLine() const {
    return model_.line(selectedRow());
}

QSpinBox* FitWindow::stepBox(int row) const {
    // Null for rows without a spin box, which have no cell widget.
    return qobject_cast<QSpinBox*>(table_->cellWidget(row, kStepColumn));
}

void FitWindow::onSelectionChanged() {
    const int row = selectedRow();
    useButton_->setEnabled(model_.useEnabled(row));
    preview_->play(model_.plan(row));
}

FitEnding fitEnding(int result) {
    // 2 gives BuildAsIs and Accepted gives LineChosen; any other result, Rejected included, gives
    // Cancelled.
    return result == FitWindow::kBuildAsIs ? FitEnding::BuildAsIs
           : result == QDialog::Accepted   ? FitEnding::LineChosen
                                           : FitEnding::Cancelled;
}

} // namespace tavrix::app
