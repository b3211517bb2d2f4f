// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"
#include "print/table_printout.h"
#include "support/ladder_lines.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "ui/print/print_doc_form.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace ziru::testing {
namespace {

// Fixture around the main window's print form. The form's file dialog is replaced by a lambda, so
// a test chooses the answer in advance and can read back every name the form suggested.
class PrintWindowTest : public MainWindowTest
{
protected:
    PrintWindowTest()
    {
        form = window->printForm();
        // The chooser returns answerName as it stands when the form calls it, so a test sets
        // answerName before clicking Print. An empty answer makes the form print nothing and stay
        // open, as the cancel step further down checks.
        form->setFileNameChooser([this](const QString &suggested) {
            suggestions.push_back(suggested);
            return answerName;
        });
    }
    void open()
    {
        form->show();
        // Lets the show and its queued events finish before a test reads positions, texts or
        // enabled states.
        QApplication::processEvents();
    }
    // Unticks every entry of the document table before ticking the named ones. The form keeps its
    // ticks between openings, so without this a test would inherit earlier ticks. An empty list
    // leaves nothing ticked.
    void tickOnly(std::initializer_list<std::string_view> names)
    {
        for (const PrintDocumentEntry &entry : PrintDocumentTable()) {
            form->checkBox(entry.name)->setChecked(false);
        }
        for (const std::string_view name : names) {
            form->checkBox(name)->setChecked(true);
        }
    }
    std::string pdfText(const std::string &path)
    {
        // The pdftotext tool writes the extracted text to standard output when the output file is
        // "-"; "-layout" keeps the page's columns, so a text searched for stays on one line.
        return test::RunTool("pdftotext", "-layout " + path + " -").output;
    }

    // Folder for the PDFs that the tests write and then read back with the pdf tools.
    test::TempDir dir{"print_window"};
    TPrintDocForm *form = nullptr;
    QString answerName;
    // Names the form proposed, in the order it asked; an empty list means it never asked for a
    // file.
    QStringList suggestions;
};

// In each orientation the boxes must go strictly downward in table order. Starting both last
// positions at -1 lets a first box at y 0 pass. Portrait boxes must not be right of the ladder box
// and landscape ones must be.
TEST_F(PrintWindowTest, BoxesInTheirOrderAndHalvesWithCaptionsInBothLanguages)
{
    model.Language = 0;
    open();
    int lastPortraitY = -1, lastLandscapeY = -1;
    const int portraitX = form->checkBox("ladder")->x();
    for (const PrintDocumentEntry &entry : PrintDocumentTable()) {
        QCheckBox *box = form->checkBox(entry.name);
        SCOPED_TRACE(entry.checkBox.data());
        EXPECT_EQ(box->objectName().toStdString(), entry.checkBox);
        EXPECT_EQ(box->text().toStdString(), PrintDocumentCaption(entry, true));
        // A box may be enabled only for an entry whose printable() holds, and must be enabled for
        // every such entry.
        EXPECT_EQ(box->isEnabled(), entry.printable());
        // A reference to the matching column's last y, so the two columns are checked for order
        // separately.
        int &lastY = entry.orientation == Orientation::Portrait ? lastPortraitY : lastLandscapeY;
        EXPECT_GT(box->y(), lastY);
        lastY = box->y();
        EXPECT_EQ(box->x() > portraitX, entry.orientation == Orientation::Landscape);
    }
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Print"));
    EXPECT_EQ(form->doneButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form->printerSetupButton()->text(), QStringLiteral("Printer Setup"));
    EXPECT_EQ(form->previewButton()->text(), QStringLiteral("Preview"));
    EXPECT_TRUE(form->printerLabel()->text().startsWith(QStringLiteral("Selected Printer: ")));

    // The form is hidden and shown again after switching Language to 1; the captions checked next
    // are expected to follow the new language only through this reopening.
    form->hide();
    model.Language = 1;
    open();
    EXPECT_EQ(form->checkBox("ladder")->text(), QString::fromUtf8("\"Ladder\" Diyagram"));
    EXPECT_EQ(form->checkBox("sma-outputs")->text(),
              QString::fromUtf8("Durum Makinesi A - Sm_A Çıkışlar"));
    EXPECT_EQ(form->printButton()->text(), QString::fromUtf8("Yazdır"));
    EXPECT_EQ(form->doneButton()->text(), QString::fromUtf8("İptal"));
    EXPECT_EQ(form->previewButton()->text(), QString::fromUtf8("Önizleme"));
    EXPECT_TRUE(form->printerLabel()->text().startsWith(QString::fromUtf8("Seçilen Yazıcı: ")));
}

TEST_F(PrintWindowTest, FilePrintOpensTheWindowWhichKeepsItsTicksBetweenOpenings)
{
    bool shown = false;
    // Triggering File/Print does not return while the window is open, so the visibility check, the
    // tick and the Cancel click are queued with a zero-delay timer that fires inside that wait.
    // Without it the trigger would never return.
    QTimer::singleShot(0, form, [&] {
        shown = form->isVisible();
        form->checkBox("ladder")->setChecked(true);
        form->DoneButtonClick();
    });
    window->mainMenu()->filePrint->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form->isVisible());

    // The second opening is cancelled at once; the ladder tick from the first opening must still
    // be set afterwards.
    QTimer::singleShot(0, form, [&] { form->DoneButtonClick(); });
    window->mainMenu()->filePrint->trigger();
    EXPECT_TRUE(form->checkBox("ladder")->isChecked());
}

TEST_F(PrintWindowTest, LineFieldsFollowTheDiagramBoxAndTheirRules)
{
    open();
    // With nothing ticked the row fields are disabled; ticking the ladder diagram enables both
    // with the default range 1 to 256.
    tickOnly({});
    EXPECT_FALSE(form->startRowEdit()->isEnabled());
    form->checkBox("ladder")->click();
    EXPECT_TRUE(form->startRowEdit()->isEnabled());
    EXPECT_TRUE(form->endRowEdit()->isEnabled());
    EXPECT_EQ(form->startRowEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(form->endRowEdit()->text(), QStringLiteral("256"));

    // Setting the text alone applies nothing; the exit handler applies it and returns whether it
    // was accepted. Start 100 is accepted, then end 50 lies below it, so the start is pulled down:
    // both become 50, and the start field shows 50.
    form->startRowEdit()->setText(QStringLiteral("100"));
    EXPECT_TRUE(form->StartRowEditExit());
    form->endRowEdit()->setFocus();
    form->endRowEdit()->setText(QStringLiteral("50"));
    EXPECT_TRUE(form->EndRowEditExit());
    EXPECT_EQ(form->lines().startLine, 50);
    EXPECT_EQ(form->lines().endLine, 50);
    EXPECT_EQ(form->startRowEdit()->text(), QStringLiteral("50"));

    // 300 is refused: the start stays, the field shows it again and gets the focus back.
    form->endRowEdit()->setFocus();
    form->startRowEdit()->setText(QStringLiteral("300"));
    EXPECT_FALSE(form->StartRowEditExit());
    // Lets the focus change made by the refusal take effect before hasFocus is read.
    QApplication::processEvents();
    EXPECT_EQ(form->lines().startLine, 50);
    EXPECT_EQ(form->startRowEdit()->text(), QStringLiteral("50"));
    EXPECT_TRUE(form->startRowEdit()->hasFocus());

    // Typing and leaving the field by Tab goes through the same rule.
    form->endRowEdit()->setFocus();
    form->endRowEdit()->setText(QStringLiteral("180"));
    // Moving the focus away runs the end field's exit handler, which is delivered once the events
    // are processed.
    form->startRowEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->lines().endLine, 180);
}

TEST_F(PrintWindowTest, TickingNothingPrintsNothingAndClosesTheWindow)
{
    open();
    tickOnly({});
    // A real path is set, so QFile::exists would catch a file written despite nothing being
    // ticked.
    answerName = QString::fromStdString((dir.path() / "none.pdf").string());
    form->PrintButtonClick();
    EXPECT_TRUE(suggestions.isEmpty()); // no file asked for
    EXPECT_FALSE(QFile::exists(answerName));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PrintWindowTest, PrintWritesTheDiagramIntoOnePdf)
{
    ASSERT_TRUE(form->printsToFile()); // the test machine has no printer
    test::AddLine(model, 3, {test::Cell(kDIn, 1)}, test::Cell(kDQ, 2));
    model.lineComment(3).assign("Conveyor start");
    model.Language = 0;
    // The suggestion is built from this name: the folder is dropped and the extension becomes
    // .pdf, giving conveyor.pdf. The PDF title and page footer carry conveyor.ldr.
    project->fileName = "/tmp/conveyor.ldr";
    open();
    tickOnly({"ladder"});
    // Rows 1 to 30; each field's exit handler is called, since setText does not apply a value.
    form->startRowEdit()->setText(QStringLiteral("1"));
    form->StartRowEditExit();
    form->endRowEdit()->setText(QStringLiteral("30"));
    form->EndRowEditExit();

    // Cancelling the file name prints nothing and keeps the window open.
    answerName.clear();
    form->PrintButtonClick();
    EXPECT_EQ(suggestions, QStringList{QStringLiteral("conveyor.pdf")});
    EXPECT_TRUE(form->isVisible());

    const std::string path = (dir.path() / "diagram.pdf").string();
    answerName = QString::fromStdString(path);
    // A non-empty answer writes the PDF and closes the window.
    form->PrintButtonClick();
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(std::filesystem::exists(path));
    // pdfinfo pads its field names with spaces, so the searched strings carry the same padding.
    // The title metadata and the footer printed on the page are checked separately.
    const std::string info = test::RunTool("pdfinfo", path).output;
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           ZIRU  Ladder Editor V2.3 Rev.B - conveyor.ldr"),
              std::string::npos)
        << info;
    const std::string text = pdfText(path);
    for (const char *expected : {"Ladder Diagram", "DIn1", "DQ2", "Conveyor start", "1. Page",
                                 "2. Page", "ZIRU® Ladder Editor V2.3 Rev.B - conveyor.ldr"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

TEST_F(PrintWindowTest, AFileThatCannotBeWrittenIsReportedAndTheWindowStays)
{
    open();
    tickOnly({"ladder"});
    // The target lies in a folder that does not exist, so writing fails.
    answerName = QString::fromStdString((dir.path() / "missing" / "folder.pdf").string());
    form->PrintButtonClick();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, kIconError);
    EXPECT_EQ(prompt.shown()[0].number, MessageNumber(MessageId::kFileNotWritten));
    // The search includes the closing quote, so the message must show the file name in quotes.
    EXPECT_NE(prompt.shown()[0].text.find("folder.pdf\""), std::string::npos);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

// The preview shows the pages of both jobs; a device that can switch orientation between
// pages (the PDF printer) gets each page in its own.
TEST_F(PrintWindowTest, PreviewPaintsEveryPage)
{
    open();
    tickOnly({"ladder"});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string path = (dir.path() / "preview.pdf").string();
    printer.setOutputFileName(QString::fromStdString(path));
    // paintPreview is driven with a PDF printer instead of the preview dialog's, so its pages can
    // be counted with pdfinfo.
    form->paintPreview(printer);
    const std::string info = test::RunTool("pdfinfo", path).output;
    EXPECT_NE(info.find("Pages:           11"), std::string::npos) << info;
}

TEST_F(PrintWindowTest, PreviewButtonShowsBothJobsInQtsPreview)
{
    open();
    tickOnly({"ladder"});
    int pages = -1;
    // PreviewButtonClick does not return while the preview dialog is open, so a zero-delay timer
    // reads its page count and rejects it. If an ASSERT fails, only the lambda returns and pages
    // stays -1.
    QTimer::singleShot(0, form, [&] {
        auto *dialog = form->findChild<QPrintPreviewDialog *>();
        ASSERT_NE(dialog, nullptr);
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(preview, nullptr);
        pages = preview->pageCount();
        dialog->reject();
    });
    form->PreviewButtonClick();
    EXPECT_EQ(pages, 11);
    EXPECT_TRUE(form->isVisible()); // the preview prints nothing and keeps the window
}

// A one-page table, as a parameter editor prints its own.
void PrintSmallTable(PrintDocument &doc, const ProjectModel &, const PrintLines &)
{
    PrintTablePage(doc, "Small Table", {{40, 60}, {{"No", "Value"}, {"1", "10"}}}, 650, 50);
}

// With documents of both orientations ticked: one PDF, the portrait job's pages in
// portrait, then the landscape job's in landscape, page numbers running on; the preview
// shows the pages of both jobs.
TEST_F(PrintWindowTest, BothJobsGoIntoOnePdfEachPageInItsOrientation)
{
    // A copy of the document table, so two entries can get PrintSmallTable without changing the
    // table the main window's form uses.
    std::vector<PrintDocumentEntry> documents(PrintDocumentTable().begin(),
                                              PrintDocumentTable().end());
    for (const char *name : {"discrete-inputs", "timers"}) {
        // The entry's index field is used as its position in the copy.
        documents[std::size_t(FindPrintDocument(name)->index)].print = PrintSmallTable;
    }
    model.Language = 0;
    // A second form built from the altered copy; the fixture's form is not involved here.
    TPrintDocForm both(*project, prompt, nullptr, documents);
    both.setFileNameChooser([this](const QString &) { return answerName; });
    both.show();
    // Once it has a print function, the timers box is expected to be enabled.
    EXPECT_TRUE(both.checkBox("timers")->isEnabled());
    for (const char *name : {"ladder", "discrete-inputs", "timers"}) {
        both.checkBox(name)->setChecked(true);
    }
    // End row 30 gives the ladder diagram two pages, as in the single-document print test. With
    // the two one-page tables, four pages are expected in the preview and in the PDF.
    both.endRowEdit()->setText(QStringLiteral("30"));
    both.EndRowEditExit();

    int previewPages = -1;
    QTimer::singleShot(0, &both, [&] {
        auto *dialog = both.findChild<QPrintPreviewDialog *>();
        ASSERT_NE(dialog, nullptr);
        previewPages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
        dialog->reject();
    });
    both.PreviewButtonClick();
    EXPECT_EQ(previewPages, 4);

    const std::string path = (dir.path() / "both.pdf").string();
    answerName = QString::fromStdString(path);
    both.PrintButtonClick();
    // "-f 1 -l 4" makes pdfinfo list each page's size in points. 595 x 842 is A4 portrait and 842
    // x 595 is A4 landscape, so pages 1 and 3 must be portrait and page 4 landscape.
    const std::string info = test::RunTool("pdfinfo", "-f 1 -l 4 " + path).output;
    EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
    for (const char *size : {"Page    1 size:  595 x 842", "Page    3 size:  595 x 842",
                             "Page    4 size:  842 x 595"}) {
        EXPECT_NE(info.find(size), std::string::npos) << size << "\n" << info;
    }
    // The last page must carry the running number 4 and the landscape job's small table.
    const std::string last = test::RunTool("pdftotext", "-layout -f 4 -l 4 " + path + " -").output;
    EXPECT_NE(last.find("4. Page"), std::string::npos) << last;
    EXPECT_NE(last.find("Small Table"), std::string::npos) << last;
}

} // namespace
} // namespace ziru::testing
