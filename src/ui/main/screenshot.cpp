// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/screenshot.h"

#include "model/file_io.h"
#include "model/ladder_declarations.h"
#include "params/table_registry.h"
#include "ui/designers/menu_designer_form.h"
#include "ui/designers/run_time_screen_form.h"
#include "ui/main/ladder_draw_grid.h"
#include "ui/main/main_form.h"
#include "ui/main/replace_operand_form.h"
#include "ui/print/print_doc_form.h"
#include "ui/simulation/simulation_controller.h"
#include "ui/simulation/simulation_panel_view.h"
#include "ui/simulation/simulation_panel_widgets.h"
#include "ui/tables/param_editors_ui.h"
#include "ui/tables/param_table_form.h"
#include "ui/tables/state_diagram_form.h"
#include "ui/tables/state_machine_form.h"
#include "ui/tables/tabbed_table_form.h"
#include "ui/tools/about_form.h"
#include "ui/tools/compare_form.h"
#include "ui/tools/conversion_form.h"
#include "ui/tools/cross_reference_form.h"
#include "ui/tools/insight_ui.h"
#include "ui/tools/misc_tools_ui.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>

namespace ziru {

namespace {

// Accepts "WxH" with 3 to 5 digits per side, so "1400x860" gives QSize(1400, 860). Anything else,
// such as "80x60" or "1400*860", gives an invalid default QSize, which the caller rejects.
QSize ParseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        return {};
    }
    return QSize(m.captured(1).toInt(), m.captured(2).toInt());
}

// "DIn3" or "Key2": the panel button's group and number; false when not an input.
bool ParseInput(const QString &name, InputGroup &group, int &n)
{
    // Accepts one or two digits after the prefix, after trimming spaces, so " Key2" from "DIn1,
    // Key2" still matches. The number is not range-checked here; the panel lookup decides whether
    // the button exists.
    static const QRegularExpression pattern(QStringLiteral("^(DIn|Key)(\\d{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(name.trimmed());
    if (!m.hasMatch()) {
        return false;
    }
    group =
        m.captured(1) == QLatin1String("DIn") ? InputGroup::kDiscreteInputs : InputGroup::kKeys;
    n = m.captured(2).toInt();
    return true;
}

// Starts the simulation, presses the inputs on the panel and lets the ticks run.
bool RunSimulation(TMainForm &window, const ScreenshotRequest &request, QTextStream &err)
{
    // The controller may be absent. It is checked before the start is tried, and a start that
    // returns false also ends the run.
    SimulationController *simulation = window.simulation();
    if (simulation == nullptr || !simulation->SimulationButtonClick()) {
        err << "ziru-ladder: the simulation does not start (the syntax check failed)\n";
        return false;
    }
    // Empty items from doubled or trailing commas are skipped, so "DIn1,,Key2," presses two
    // buttons.
    const QStringList inputs = request.press.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : inputs) {
        InputGroup group{};
        int n = 0;
        SimInputButton *button = nullptr;
        // A name that does not parse leaves `button` null. Malformed names and numbers the panel
        // lacks therefore end in the same error, and the run stops at the first of them.
        if (ParseInput(name, group, n)) {
            button = simulation->panel()->inputButton(group, n);
        }
        if (button == nullptr) {
            err << "ziru-ladder: --press: " << name << " is not an input on the panel\n";
            return false;
        }
        // Each input is pressed and released at once, in list order, before any tick runs.
        emit button->mouseDown(n, true);
        emit button->mouseUp(n);
    }
    // With the timer stopped, only the `ticks` calls below advance the simulation, even while
    // later event processing runs. Zero or negative ticks run none.
    simulation->timer1()->stop(); // the ticks below stand for the timer
    for (int i = 0; i < request.ticks; ++i) {
        simulation->Timer1Timer();
    }
    return true;
}

// Encodes the PNG in memory first, so a failed encoding is reported before the output file is
// touched. The bytes are then written through WriteFileSafely.
bool SaveImage(const QImage &image, const QString &output)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        QTextStream(stderr) << "ziru-ladder: the picture could not be made\n";
        return false;
    }
    // encodeName converts the path to the local file-system encoding before it is handed over as a
    // std::string.
    const FileWriteResult written = WriteFileSafely(QFile::encodeName(output).toStdString(),
                                                    std::string_view(png.constData(), png.size()));
    if (!written.ok()) {
        QTextStream(stderr) << "ziru-ladder: "
                            << QString::fromStdString(FileWriteFailureText(written, true)) << "\n";
        return false;
    }
    return true;
}

// Pending events are processed first, so layouts and repaints are done before the widget is
// grabbed.
bool SaveImage(QWidget &widget, const QString &output)
{
    QApplication::processEvents();
    return SaveImage(widget.grab().toImage(), output);
}

// "LINE,COLUMN" in the grid's numbering; {-1, -1} when malformed.
GridCell ParseCell(const QString &text)
{
    // Up to three digits for the line and two for the column; for example, "3,1" gives {3, 1}. The
    // range is checked by the caller.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3}),(\\d{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    return m.hasMatch() ? GridCell{m.captured(1).toInt(), m.captured(2).toInt()}
                        : GridCell{-1, -1};
}

// The main window with the tooltip of `cell` drawn where the mouse resting on the cell's
// middle shows it (tooltips are windows of their own, so a grab of the main window lacks it).
bool SaveWithTooltip(TMainForm &window, GridCell cell, const QString &output)
{
    LadderDrawGrid *grid = window.grid();
    // Polishing applies the style before the cell's rectangle is computed.
    grid->ensurePolished();
    const QPoint point = grid->cellRect(cell).center();
    // An empty text means the cell has no tooltip at its centre, and nothing is saved.
    const QString text = grid->tooltipAt(point);
    if (text.isEmpty()) {
        QTextStream(stderr) << "ziru-ladder: --tooltip: the cell shows no tooltip\n";
        return false;
    }
    QApplication::processEvents();
    // The grab is a copy, so the tooltip drawn below changes only the saved picture, not the
    // window.
    QPixmap picture = window.grab();
    // A stand-alone label built with QToolTip's font and palette, filled, padded by 4 and boxed,
    // then sized to its text.
    QLabel tip(text);
    tip.setFont(QToolTip::font());
    tip.setPalette(QToolTip::palette());
    tip.setAutoFillBackground(true);
    tip.setMargin(4);
    tip.setFrameStyle(QFrame::Box | QFrame::Plain);
    tip.adjustSize();
    // The label is placed 2 px right of and 16 px below the cell's centre. The point is mapped
    // from viewport coordinates to window coordinates, so it lands on the grabbed picture.
    const QPoint at = grid->viewport()->mapTo(&window, point + QPoint(2, 16));
    QPainter painter(&picture);
    painter.drawPixmap(at, tip.grab());
    painter.end();
    return SaveImage(picture.toImage(), output);
}

// Returns null when the name is neither a state machine window page nor a table page that
// FindTablePage knows.
TParamTableForm *FindParamWindow(TMainForm &window, const QString &name)
{
    const std::string text = name.toStdString();
    // The state machine window's diagram ("sm-a-diagram") over the machine's table page.
    const int machinePage = TStateMachineForm::PageOf(text);
    const TablePage *page =
        machinePage >= 0
            ? &TableEntryOf(TableEntryId::StateMachines).pages[std::size_t(machinePage)]
            : FindTablePage(text);
    // The window is looked up through the page's entry, so the pages of one entry share that
    // entry's window.
    TParamTableForm *form = page ? window.paramEditors()->form(EntryOfPage(*page).id) : nullptr;
    // A window with tabs shows the tab of the table asked for.
    auto *tabbed = dynamic_cast<TTabbedTableForm *>(form);
    if (tabbed != nullptr) {
        tabbed->SelectTab(tabbed->FindTab(page->showName()));
    }
    return form;
}

// The Miscellaneous menu's windows: "about" (the English window), "hakkinda" (the
// Turkish one) and "calculator".
QDialog *FindToolWindow(TMainForm &window, const QString &name)
{
    // Names are compared exactly. Any other name gives null, which RenderScreenshot also uses to
    // reject unknown windows.
    MiscToolsUi &tools = *window.miscTools();
    return name == QLatin1String("about")        ? static_cast<QDialog *>(tools.aboutForm())
           : name == QLatin1String("hakkinda")   ? static_cast<QDialog *>(tools.hakkindaForm())
           : name == QLatin1String("calculator") ? static_cast<QDialog *>(tools.calculator())
                                                 : nullptr;
}

// The screen and menu designers: `--row N` selects screen N or level N.
QDialog *FindDesignerWindow(TMainForm &window, const QString &name, int row)
{
    // Out-of-range rows fall back. Screens accept 0 to kScreenCount-1 and otherwise use 0; menus
    // accept 1 to kMenuLevels and otherwise use 1. The default row 0 thus shows screen 0 and menu
    // level 1.
    ParamEditorsUi *editors = window.paramEditors();
    if (name == QLatin1String("screens")) {
        editors->screens()->FormActivate();
        editors->screens()->SelectScreen(row >= 0 && row < kScreenCount ? row : 0);
        return editors->screens();
    }
    if (name == QLatin1String("menus")) {
        editors->menus()->FormActivate();
        editors->menus()->SelectLevel(row >= 1 && row <= kMenuLevels ? row : 1);
        return editors->menus();
    }
    return nullptr;
}

// Miscellaneous > Cross Reference and File > Compare with… (against `compareWith`).
QDialog *FindInsightWindow(TMainForm &window, const ScreenshotRequest &request)
{
    // Cross reference fills its list before it is returned. Compare is returned only when
    // CompareWith succeeds with the given file; otherwise this gives null.
    InsightUi &insight = *window.insight();
    if (request.window == QLatin1String("cross-reference")) {
        insight.crossReference()->ShowList();
        return insight.crossReference();
    }
    if (request.window == QLatin1String("compare") &&
        insight.compare()->CompareWith(QFile::encodeName(request.compareWith).toStdString())) {
        return insight.compare();
    }
    return nullptr;
}

// Checks the name only. Calling FindInsightWindow during validation would already build the list
// or run the comparison.
bool IsInsightWindow(const QString &name)
{
    return name == QLatin1String("cross-reference") || name == QLatin1String("compare");
}

// Checks the name only. Calling FindDesignerWindow would already activate the designer and select
// a row.
bool IsDesignerWindow(const QString &name)
{
    return name == QLatin1String("screens") || name == QLatin1String("menus");
}

} // namespace

// Every option is checked before the window is touched. The window is then sized, shown, loaded,
// given its symbol set, refitted and zoomed, and the simulation runs. Only then is the window to
// grab chosen, in the order print, replace, tool, insight, designer, table, tooltip, main.
bool RenderScreenshot(TMainForm &window, const ScreenshotRequest &request)
{
    QTextStream err(stderr);
    const QSize size = ParseSize(request.size);
    // Each side must be between 100 (three digits) and 8000 pixels.
    if (!size.isValid() || size.width() > 8000 || size.height() > 8000) {
        err << "ziru-ladder: --size wants WxH, for example 1400x860\n";
        return false;
    }
    // This check calls FindParamWindow and FindToolWindow, so a tabbed table window already shows
    // the named tab at this point.
    if (!request.window.isEmpty() && request.window != QLatin1String("main") &&
        request.window != QLatin1String("print") && request.window != QLatin1String("replace") &&
        !FindParamWindow(window, request.window) && !FindToolWindow(window, request.window) &&
        !IsDesignerWindow(request.window) && !IsInsightWindow(request.window)) {
        err << "ziru-ladder: --window wants main, print, replace, about, hakkinda, calculator, "
               "screens, menus, cross-reference, compare or a table name of 'ziru show --help'\n";
        return false;
    }
    if (!request.diagram.isEmpty() && request.diagram != QLatin1String("ladder") &&
        request.diagram != QLatin1String("electrical")) {
        err << "ziru-ladder: --diagram wants ladder or electrical\n";
        return false;
    }
    // The window is resized and shown before the file opens, so RefitGrid below works at the final
    // size.
    window.resize(size);
    window.show();
    if (!request.file.isEmpty() && !window.OpenFile(request.file)) {
        err << "ziru-ladder: " << request.file << " could not be opened\n";
        return false;
    }
    // An empty diagram keeps the file's own symbol set. "electrical" is mode 1 and "ladder" is
    // mode 0.
    if (!request.diagram.isEmpty()) {
        window.SetDiagramMode(request.diagram == QLatin1String("electrical") ? 1 : 0);
    }
    window.RefitGrid();
    // A zoom of 0 leaves the grid at its current zoom.
    if (request.zoom != 0) {
        window.grid()->setZoom(request.zoom);
    }
    // RunSimulation has already written its reason to err when it fails.
    if (request.simulate && !RunSimulation(window, request, err)) {
        return false;
    }
    window.grid()->setFocus();
    QApplication::processEvents();
    if (request.window == QLatin1String("print")) {
        TPrintDocForm *form = window.printForm();
        // The ladder box is ticked before showing, and adjustSize fits the window to its contents.
        form->checkBox("ladder")->setChecked(true);
        form->show();
        form->adjustSize();
        return SaveImage(*form, request.output);
    }
    if (request.window == QLatin1String("replace")) {
        // Opens the window the way the menu item does, then chooses `operand`. An empty operand
        // keeps the current choice.
        window.ReplaceOperandItemClick();
        TReplaceOperandForm *form = window.replaceForm();
        form->Refresh(request.operand);
        return SaveImage(*form, request.output);
    }
    if (QDialog *tool = FindToolWindow(window, request.window)) {
        tool->show();
        return SaveImage(*tool, request.output);
    }
    if (IsInsightWindow(request.window)) {
        QDialog *form = FindInsightWindow(window, request);
        if (form == nullptr) {
            err << "ziru-ladder: --window compare wants --compare-with FILE.ldr\n";
            return false;
        }
        QApplication::processEvents();
        return SaveImage(*form, request.output);
    }
    if (IsDesignerWindow(request.window)) {
        QDialog *form = FindDesignerWindow(window, request.window, request.row);
        form->show();
        QApplication::processEvents();
        return SaveImage(*form, request.output);
    }
    // The checks at the top ensured that any remaining name other than main found a table window,
    // so `form` is not null here.
    if (!request.window.isEmpty() && request.window != QLatin1String("main")) {
        TParamTableForm *form = FindParamWindow(window, request.window);
        form->FormActivate();
        form->show();
        // The row is 1-based here: row 3 selects grid row 2. Row 0 or a row past the end leaves
        // the current cell as it is.
        if (request.row >= 1 && request.row <= form->table().rowCount()) {
            form->grid()->setCurrentCell(request.row - 1, 0);
        }
        // The diagram is opened from its machine's window. That window is then hidden and only the
        // diagram is grabbed.
        if (request.window.endsWith(QLatin1String("-diagram"))) {
            auto *machines = static_cast<TStateMachineForm *>(form);
            machines->StateDiagramButtonClick();
            machines->hide();
            return SaveImage(*machines->diagram(), request.output);
        }
        return SaveImage(*form, request.output);
    }
    // A tooltip is drawn only over the main window, after all the other windows have been ruled
    // out.
    if (!request.tooltip.isEmpty()) {
        const GridCell cell = ParseCell(request.tooltip);
        if (cell.row < 1 || cell.row >= kGridRowCount || cell.column >= kGridColumnCount) {
            err << "ziru-ladder: --tooltip wants LINE,COLUMN, for example 3,1\n";
            return false;
        }
        window.grid()->scrollToRow(std::max(1, cell.row - 2));
        return SaveWithTooltip(window, cell, request.output);
    }
    // No other window or tooltip was asked for, so the main window is saved as it is.
    return SaveImage(window, request.output);
}

} // namespace ziru
