// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/print_doc_form.h"

#include "editor/main_caption.h"
#include "messages/message_table.h"
#include "messages/user_prompt.h"
#include "model/file_io.h"
#include "model/project.h"
#include "print/print_line_fields.h"
#include "render/pdf_output.h"
#include "render/print_painter.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace ziru {

namespace {

// Converts using the view's explicit length, so the text need not be null-terminated.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Message(MessageId id, bool english)
{
    return FromUtf8(MessageText(id, english));
}

QPageLayout::Orientation QtOrientation(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// The printable area of the printer in either orientation, in its pixels.
PrintPageSizes PrinterPageSizes(QPrinter &printer)
{
    // Measures by switching the printer to each orientation and reading its page size, then puts
    // back the orientation it had, so callers see no change.
    const QPageLayout::Orientation kept = printer.pageLayout().orientation();
    PrintPageSizes sizes;
    printer.setPageOrientation(QPageLayout::Portrait);
    sizes.portrait = {printer.width(), printer.height()};
    printer.setPageOrientation(QPageLayout::Landscape);
    sizes.landscape = {printer.width(), printer.height()};
    printer.setPageOrientation(kept);
    return sizes;
}

} // namespace

TPrintDocForm::TPrintDocForm(Project &project, UserPrompt &prompt, QWidget *parent,
                             std::span<const PrintDocumentEntry> documents)
    : QDialog(parent), project_(project), prompt_(prompt), documents_(documents)
{
    setObjectName(QStringLiteral("TPrintDocForm"));
    setModal(true);
    // With no printer installed the window starts in PDF mode, so Print writes a file instead of
    // opening a device.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
    }
    buildControls();
}

TPrintDocForm::~TPrintDocForm()
{
    // The line fields lose the focus while the window's base is torn down; their
    // handlers must not reach this part of it any more.
    startEdit_->disconnect(this);
    endEdit_->disconnect(this);
}

void TPrintDocForm::buildControls()
{
    group_ = new QGroupBox(this);
    auto *halves = new QHBoxLayout(group_);
    auto *portrait = new QVBoxLayout;
    auto *landscape = new QVBoxLayout;
    halves->addLayout(portrait);
    halves->addSpacing(24);
    halves->addLayout(landscape);
    // One box is made per table entry, pushed in table order; boxes_ is later indexed by
    // entry.index, so the table's indexes must match its order. Boxes of documents that cannot
    // print are still created, only disabled.
    for (const PrintDocumentEntry &entry : documents_) {
        auto *box = new QCheckBox(group_);
        box->setObjectName(FromUtf8(entry.checkBox));
        box->setEnabled(entry.printable());
        boxes_.push_back(box);
        (entry.orientation == Orientation::Portrait ? portrait : landscape)->addWidget(box);
        // The entry with no page gets the start and end line fields, which go in the portrait
        // column, indented under its box.
        if (entry.page == nullptr) {
            // The diagram's lines, right under its box.
            auto *range = new QHBoxLayout;
            range->setContentsMargins(24, 0, 0, 6);
            startLabel_ = new QLabel(group_);
            startEdit_ = new QLineEdit(group_);
            endLabel_ = new QLabel(group_);
            endEdit_ = new QLineEdit(group_);
            startEdit_->setObjectName(QStringLiteral("StartRowMaskEdit"));
            endEdit_->setObjectName(QStringLiteral("EndRowMaskEdit"));
            for (QLineEdit *edit : {startEdit_, endEdit_}) {
                // A field takes at most three digits or spaces; whether the number is acceptable
                // is decided only when the field is left.
                edit->setMaxLength(3);
                edit->setFixedWidth(44);
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9 ]{0,3}")), edit));
            }
            startLabel_->setBuddy(startEdit_);
            endLabel_->setBuddy(endEdit_);
            range->addWidget(startLabel_);
            range->addWidget(startEdit_);
            range->addSpacing(12);
            range->addWidget(endLabel_);
            range->addWidget(endEdit_);
            range->addStretch();
            portrait->addLayout(range);
        }
    }
    portrait->addStretch();
    landscape->addStretch();

    printerLabel_ = new QLabel(this);
    printerLabel_->setObjectName(QStringLiteral("PrinterLabel"));
    printButton_ = new QPushButton(this);
    printButton_->setObjectName(QStringLiteral("PrintButton"));
    previewButton_ = new QPushButton(this);
    previewButton_->setObjectName(QStringLiteral("PreviewButton"));
    setupButton_ = new QPushButton(this);
    setupButton_->setObjectName(QStringLiteral("PrinterSetupButton"));
    doneButton_ = new QPushButton(this);
    doneButton_->setObjectName(QStringLiteral("DoneButton"));
    printButton_->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printButton_);
    buttons->addWidget(previewButton_);
    buttons->addWidget(setupButton_);
    buttons->addStretch();
    buttons->addWidget(doneButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addWidget(printerLabel_);
    layout->addLayout(buttons);

    // boxes_.front() is taken as the diagram's box: its tick enables or disables the line fields.
    connect(boxes_.front(), &QCheckBox::toggled, this, &TPrintDocForm::LadderDiagramCheckBoxClick);
    connect(startEdit_, &QLineEdit::editingFinished, this, &TPrintDocForm::StartRowEditExit);
    connect(endEdit_, &QLineEdit::editingFinished, this, &TPrintDocForm::EndRowEditExit);
    connect(printButton_, &QPushButton::clicked, this, &TPrintDocForm::PrintButtonClick);
    connect(previewButton_, &QPushButton::clicked, this, &TPrintDocForm::PreviewButtonClick);
    connect(setupButton_, &QPushButton::clicked, this, &TPrintDocForm::PrinterSetupButtonClick);
    connect(doneButton_, &QPushButton::clicked, this, &TPrintDocForm::DoneButtonClick);
    // Sets the fields' first enabled state and text, because toggled fires only on later changes.
    LadderDiagramCheckBoxClick();
    showLines();
}

// Searches the table linearly; returns nullptr when no entry has that name.
QCheckBox *TPrintDocForm::checkBox(std::string_view name) const
{
    for (const PrintDocumentEntry &entry : documents_) {
        if (entry.named(name)) {
            return boxes_[std::size_t(entry.index)];
        }
    }
    return nullptr;
}

bool TPrintDocForm::english() const
{
    return project_.model.english();
}

void TPrintDocForm::showEvent(QShowEvent *event)
{
    FormActivate();
    QDialog::showEvent(event);
}

// Runs on every showing, because the project's language may have changed since the last opening.
// The fields are rewritten from lines_, so text that was never accepted is dropped.
void TPrintDocForm::FormActivate()
{
    refreshPrinterLabel();
    applyCaptions();
    showLines();
    LadderDiagramCheckBoxClick();
}

void TPrintDocForm::applyCaptions()
{
    const bool en = english();
    setWindowTitle(Message(MessageId::kPrint, en));
    for (const PrintDocumentEntry &entry : documents_) {
        boxes_[std::size_t(entry.index)]->setText(FromUtf8(PrintDocumentCaption(entry, en)));
    }
    group_->setTitle(Message(MessageId::kPrintOrientations, en));
    startLabel_->setText(Message(MessageId::kStartRow, en));
    endLabel_->setText(Message(MessageId::kEndRow, en));
    printButton_->setText(Message(MessageId::kPrint, en));
    previewButton_->setText(en ? QStringLiteral("Preview") : QStringLiteral("Önizleme"));
    setupButton_->setText(Message(MessageId::kPrinterSetup, en));
    doneButton_->setText(Message(MessageId::kPrintCancel, en));
}

void TPrintDocForm::showLines()
{
    startEdit_->setText(QString::number(lines_.startLine));
    endEdit_->setText(QString::number(lines_.endLine));
}

void TPrintDocForm::refreshPrinterLabel()
{
    const bool en = english();
    QString name;
    // An output file named plan.pdf in any folder shows as "PDF file (plan.pdf)"; with no file
    // chosen yet the label shows only "PDF file".
    if (printsToFile()) {
        name = en ? QStringLiteral("PDF file") : QStringLiteral("PDF dosyası");
        if (!printer_.outputFileName().isEmpty()) {
            name += QStringLiteral(" (") + QFileInfo(printer_.outputFileName()).fileName() +
                    QLatin1Char(')');
        }
    } else {
        name = printer_.printerName();
    }
    printerLabel_->setText(Message(MessageId::kSelectedPrinter, en) + name);
}

void TPrintDocForm::LadderDiagramCheckBoxClick()
{
    const bool on = boxes_.front()->isChecked();
    for (QWidget *w :
         std::initializer_list<QWidget *>{startLabel_, startEdit_, endLabel_, endEdit_}) {
        w->setEnabled(on);
    }
}

bool TPrintDocForm::StartRowEditExit()
{
    // The line rule decides whether the text is taken; showLines then rewrites both fields from
    // lines_, so the field shows the stored value, not what was typed.
    const bool taken = LeaveStartLineField(lines_, startEdit_->text().toStdString());
    showLines();
    if (!taken) {
        // The focus is given back once control returns to the event loop, after the focus change
        // that ended editing is complete; with startEdit_ as context, the call is dropped if the
        // field is gone.
        QTimer::singleShot(0, startEdit_, [this] { startEdit_->setFocus(); });
    }
    return taken;
}

bool TPrintDocForm::EndRowEditExit()
{
    const bool taken = LeaveEndLineField(lines_, endEdit_->text().toStdString());
    showLines();
    if (!taken) {
        QTimer::singleShot(0, endEdit_, [this] { endEdit_->setFocus(); });
    }
    return taken;
}

PrintSelection TPrintDocForm::selection() const
{
    PrintSelection selection;
    for (const PrintDocumentEntry &entry : documents_) {
        // Every box is reported, disabled ones included, under its entry's index; the lines are
        // the last accepted values, not the fields' text.
        selection.tick(entry.index, boxes_[std::size_t(entry.index)]->isChecked());
    }
    selection.lines = lines_;
    return selection;
}

bool TPrintDocForm::printsToFile() const
{
    return printer_.outputFormat() == QPrinter::PdfFormat;
}

PrintHeaderTexts TPrintDocForm::headerTexts() const
{
    const QDate today = QDate::currentDate();
    // The header carries the caption built from the project file name and today's date split into
    // day, month and year.
    return {MainFormCaption(project_.fileName),
            PrintDateText(today.day(), today.month(), today.year()), english()};
}

QString TPrintDocForm::jobTitle() const
{
    return FromUtf8(PrintJobTitle(MainFormCaption(project_.fileName)));
}

std::vector<PrintJob> TPrintDocForm::layOutJobs(const PrintPageSizes &sizes) const
{
    // The layout is recomputed from the current ticks and lines on every call.
    return LayOutPrintJobs(project_.model, selection(), sizes, headerTexts(), documents_);
}

void TPrintDocForm::PrinterSetupButtonClick()
{
    // The dialog edits printer_ in place. PrintToFile lets the user switch to PDF output, which
    // printsToFile then reports. Page ranges are hidden because the ticked documents decide the
    // pages.
    QPrintDialog dialog(&printer_, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() == QDialog::Accepted) {
        refreshPrinterLabel();
    }
}

void TPrintDocForm::DoneButtonClick()
{
    reject();
}

void TPrintDocForm::PrintButtonClick()
{
    // Whatever is being typed in a line field counts as left.
    if (startEdit_->hasFocus() && !StartRowEditExit()) {
        // A refused value stops Print, with the window left open and the field keeping the focus.
        return;
    }
    if (endEdit_->hasFocus() && !EndRowEditExit()) {
        return;
    }
    bool done = true;
    if (printsToFile()) {
        // PDF pages are laid out for the printer's paper size at the PDF settings' resolution,
        // rather than for a device's printable area.
        PdfSettings settings;
        settings.paper = printer_.pageLayout().pageSize();
        done = printToFile(layOutJobs(PdfPageSizes(settings.paper, settings.resolution)));
    } else {
        done = printOnPrinter(layOutJobs(PrinterPageSizes(printer_)));
    }
    // Only a finished job closes the window; a cancelled file name, a failed write or a printer
    // that would not start leaves it open.
    if (done) {
        accept();
    }
}

bool TPrintDocForm::printToFile(const std::vector<PrintJob> &jobs)
{
    // Returning true lets Print close the window even though nothing was written.
    if (jobs.empty()) {
        return true; // nothing ticked: nothing is printed
    }
    QString name = printer_.outputFileName();
    if (name.isEmpty()) {
        // Suggests the project's name with its last extension swapped for .pdf, so motor.v2.lad
        // gives motor.v2.pdf; an unsaved project suggests ladder.pdf.
        const QString base =
            project_.fileName.empty()
                ? QStringLiteral("ladder")
                : QFileInfo(QString::fromLocal8Bit(project_.fileName.c_str())).completeBaseName();
        const QString suggested = base + QStringLiteral(".pdf");
        // A set chooser replaces the file dialog; an empty name from either one means cancel.
        name = chooseFileName_
                   ? chooseFileName_(suggested)
                   : QFileDialog::getSaveFileName(this, Message(MessageId::kPrint, english()),
                                                  suggested, QStringLiteral("PDF (*.pdf)"));
        if (name.isEmpty()) {
            return false;
        }
    }
    PdfSettings settings;
    settings.paper = printer_.pageLayout().pageSize();
    settings.title = jobTitle();
    const QByteArray pdf = PrintJobsPdf(jobs, settings);
    // An empty PDF stops here without writing any file.
    if (pdf.isEmpty()) {
        return false;
    }
    const FileWriteResult written = WriteFileSafely(QFile::encodeName(name).toStdString(),
                                                    std::string_view(pdf.constData(), pdf.size()));
    // The write result goes to the prompt helper, and its ok state decides whether Print closes
    // the window.
    ShowFileWriteFailure(prompt_, written, english());
    return written.ok();
}

bool TPrintDocForm::printOnPrinter(const std::vector<PrintJob> &jobs)
{
    const QString title = jobTitle();
    // Each job is its own print job. Its orientation is set before begin, so all of its pages
    // share one orientation, and end sends it.
    for (const PrintJob &job : jobs) {
        printer_.setDocName(title);
        printer_.setPageOrientation(QtOrientation(job.orientation));
        QPainter painter;
        // If the second job cannot start, the first has already been sent; returning false keeps
        // the window open.
        if (!painter.begin(&printer_)) {
            showError((english() ? QStringLiteral("The printer could not start the job: ")
                                 : QStringLiteral("Yazıcı işi başlatamadı: ")) +
                      printer_.printerName());
            return false;
        }
        bool first = true;
        for (const PrintedPage &page : job.pages) {
            // newPage goes only between pages, because begin already opened the first one.
            if (!first) {
                printer_.newPage();
            }
            first = false;
            PaintPrintedPage(painter, page);
        }
        painter.end();
    }
    return true;
}

void TPrintDocForm::showError(const QString &text)
{
    ShowMessageText(prompt_, english(), text.toStdString(), kIconError, kButtonsOk, 0);
}

void TPrintDocForm::PreviewButtonClick()
{
    // The preview works on printer_ itself and emits paintRequested whenever it needs its pages;
    // each time, paintPreview lays them out anew.
    QPrintPreviewDialog preview(&printer_, this);
    preview.setWindowTitle(jobTitle());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *printer) { paintPreview(*printer); });
    preview.exec();
}

void TPrintDocForm::paintPreview(QPrinter &printer) const
{
    const std::vector<PrintJob> jobs = layOutJobs(PrinterPageSizes(printer));
    if (jobs.empty()) {
        return;
    }
    // PDF output switches orientation from page to page. Qt's preview (and a printer
    // that cannot) shows every sheet in one orientation: with both jobs the sheets are
    // portrait and a landscape page lies on its sheet turned a quarter to the left, as it
    // comes out of a printer.
    const bool switches =
        printer.paintEngine() != nullptr && printer.paintEngine()->type() == QPaintEngine::Pdf;
    const Orientation sheet = jobs.size() == 1 ? jobs.front().orientation : Orientation::Portrait;
    printer.setPageOrientation(QtOrientation(sheet));
    QPainter painter;
    bool first = true;
    for (const PrintJob &job : jobs) {
        for (const PrintedPage &page : job.pages) {
            // The PDF engine takes each page's orientation before that page starts, so it is set
            // ahead of begin for the first page and ahead of newPage for the rest.
            if (switches) {
                printer.setPageOrientation(QtOrientation(page.orientation));
            }
            if (first) {
                // A device that will not start leaves the preview empty.
                if (!painter.begin(&printer)) {
                    return;
                }
                first = false;
            } else {
                printer.newPage();
            }
            if (switches || page.orientation == sheet) {
                PaintPrintedPage(painter, page);
                continue;
            }
            painter.save();
            // Moving the origin to the sheet's bottom and rotating by -90 sends page point (x, y)
            // to (y, height - x). The page origin lands bottom-left and the page's long side runs
            // up the portrait sheet, whose height is the landscape width.
            painter.translate(0, printer.height());
            painter.rotate(-90);
            PaintPrintedPage(painter, page);
            painter.restore();
        }
    }
    painter.end();
}

} // namespace ziru
