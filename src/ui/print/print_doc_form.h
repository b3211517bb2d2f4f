// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_jobs.h"

#include <QDialog>
#include <QPrinter>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ziru {

struct Project;
class UserPrompt;

// File > Print: the print selection window. One check box per print document, the
// portrait documents on the left and the landscape ones on the right, the diagram's
// start and end lines, the printer, and Print, Preview, Printer Setup and Done.
//
// The window is created once; its boxes and the two lines keep their state between
// openings. Boxes of documents whose editor does not exist yet are disabled. Print
// lays the ticked documents out as two jobs (portrait, then landscape) and sends them
// to the printer as two print jobs; when the system has no printer, or the printer
// dialog chose a file, it writes them into one PDF file whose name it asks for.
class TPrintDocForm : public QDialog
{
    Q_OBJECT
public:
    // The PDF file's name, or empty when cancelled; `suggested` is a name to start from.
    using FileNameChooser = std::function<QString(const QString &suggested)>;

    // `documents` is the print documents' table unless a test gives its own (a copy of
    // it with other print functions: every document in its place).
    TPrintDocForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr,
                  std::span<const PrintDocumentEntry> documents = PrintDocumentTable());
    ~TPrintDocForm() override;

    void FormActivate();
    void LadderDiagramCheckBoxClick();
    // Leaving a line field; false when the value was refused (the field keeps the focus).
    bool StartRowEditExit();
    bool EndRowEditExit();
    void PrinterSetupButtonClick();
    void PrintButtonClick();
    void PreviewButtonClick();
    void DoneButtonClick();

    // The box of the document that `name` names (its --docs or `ziru show` name).
    QCheckBox *checkBox(std::string_view name) const;
    QLineEdit *startRowEdit() const { return startEdit_; }
    QLineEdit *endRowEdit() const { return endEdit_; }
    QLabel *printerLabel() const { return printerLabel_; }
    QPushButton *printButton() const { return printButton_; }
    QPushButton *previewButton() const { return previewButton_; }
    QPushButton *printerSetupButton() const { return setupButton_; }
    QPushButton *doneButton() const { return doneButton_; }

    PrintSelection selection() const;
    const PrintLines &lines() const { return lines_; }
    QPrinter &printer() { return printer_; }
    // True while Print writes a PDF file rather than printing on a printer.
    bool printsToFile() const;
    // The pages Print or Preview lays out for paper of `sizes`.
    std::vector<PrintJob> layOutJobs(const PrintPageSizes &sizes) const;
    // Paints both jobs on `printer` (the preview's), each page in its orientation as far
    // as the device can switch between pages.
    void paintPreview(QPrinter &printer) const;

    // Replaces the file dialog (tests, scripted runs).
    void setFileNameChooser(FileNameChooser chooser) { chooseFileName_ = std::move(chooser); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void applyCaptions();
    void showLines();
    void refreshPrinterLabel();
    bool english() const;
    PrintHeaderTexts headerTexts() const;
    QString jobTitle() const;
    bool printToFile(const std::vector<PrintJob> &jobs);
    bool printOnPrinter(const std::vector<PrintJob> &jobs);
    void showError(const QString &text);

    Project &project_;
    UserPrompt &prompt_;
    std::span<const PrintDocumentEntry> documents_;
    QPrinter printer_{QPrinter::HighResolution};
    PrintLines lines_;
    std::vector<QCheckBox *> boxes_; // by document index
    QGroupBox *group_ = nullptr;
    QLabel *startLabel_ = nullptr;
    QLabel *endLabel_ = nullptr;
    QLineEdit *startEdit_ = nullptr;
    QLineEdit *endEdit_ = nullptr;
    QLabel *printerLabel_ = nullptr;
    QPushButton *printButton_ = nullptr;
    QPushButton *previewButton_ = nullptr;
    QPushButton *setupButton_ = nullptr;
    QPushButton *doneButton_ = nullptr;
    FileNameChooser chooseFileName_;
};

} // namespace ziru
