/*
 * Turns a screenshot request into a PNG. The size, window and diagram options are checked first.
 * Then the main window is resized, shown, given the requested file and diagram mode, fitted and
 * focused, and pending events are processed before a widget is grabbed. With the print option, the
 * print form is shown with the diagram box ticked and grabbed instead. A bad option or a failed
 * save is reported on stderr and returns false.
 */
#include "ui/screenshot.h"

#include "ui/ladder_draw_grid.h"
#include "ui/main_form.h"
#include "ui/print_doc_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRegularExpression>
#include <QTextStream>

namespace ziru {

namespace {

QSize ParseSize(const QString &text)
{
    // Each side takes three to five digits, so 1400x860 gives 1400 by 860 while 80x60 gives an
    // invalid size; the caller applies the 8000 limit.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        return {};
    }
    return QSize(m.captured(1).toInt(), m.captured(2).toInt());
}

} // namespace

bool RenderScreenshot(TMainForm &window, const ScreenshotRequest &request)
{
    QTextStream err(stderr);
    const QSize size = ParseSize(request.size);
    if (!size.isValid() || size.width() > 8000 || size.height() > 8000) {
        err << "ziru-ladder: --size wants WxH, for example 1400x860\n";
        return false;
    }
    if (!request.window.isEmpty() && request.window != QLatin1String("main") &&
        request.window != QLatin1String("print")) {
        err << "ziru-ladder: --window wants main or print\n";
        return false;
    }
    if (!request.diagram.isEmpty() && request.diagram != QLatin1String("ladder") &&
        request.diagram != QLatin1String("electrical")) {
        err << "ziru-ladder: --diagram wants ladder or electrical\n";
        return false;
    }
    window.resize(size);
    window.show();
    if (!request.file.isEmpty()) {
        window.OpenFile(request.file);
    }
    if (!request.diagram.isEmpty()) {
        window.SetDiagramMode(request.diagram == QLatin1String("electrical") ? 1 : 0);
    }
    window.RefitGrid();
    window.grid()->setFocus();
    // Pending resize, layout and paint events run here, so the grab sees the opened file and the
    // fitted grid.
    QApplication::processEvents();
    QWidget *shown = &window;
    if (request.window == QLatin1String("print")) {
        TPrintDocForm *form = window.printForm();
        form->checkBox(PrintDocumentId::LadderDiagram)->setChecked(true);
        form->show();
        form->adjustSize();
        QApplication::processEvents();
        shown = form;
    }
    const QImage image = shown->grab().toImage();
    if (!image.save(request.output, "PNG")) {
        err << "ziru-ladder: cannot write " << request.output << "\n";
        return false;
    }
    return true;
}

} // namespace ziru
