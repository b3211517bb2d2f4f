// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lcd/lcd_preview.h"
#include "model/ladder_declarations.h"
#include "params/designer_edit.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The run-time screen designer's rules: the page grid of one screen (a row per page
// 1..4), the settings beside it and the preview. The window, `ziru show` and `ziru set`
// all edit through these functions; each call is one user gesture.
namespace ziru {

enum ScreenColumn : int {
    kScreenSubScreen = 0,
    kScreenActive,
    kScreenLine1,
    kScreenLine2,
    kScreenParameter,
    kScreenParamNo,
    kScreenRow,
    kScreenColumn,
    kScreenDuration,
    kScreenBacklight,
    kScreenComment,
    kScreenColumnCount
};

const std::vector<TableColumn> &ScreenGridColumns(); // headers and widths
const std::vector<BilingualText> &BacklightNames();
const std::vector<BilingualText> &IoBacklightNames();

bool ValidScreenPage(int screen, int page);

// The grid's cell of a page (column 1..10) as the window fills it (UTF-8); red for an
// active page and a backlight other than ON. The value's column shows corrected (see
// CorrectScreenColumns).
TableCell ScreenCell(const ProjectModel &model, int screen, int page, int column, bool english);

// Whether a double-click on the cell opens anything: the welcome screen offers no
// parameter, number, row, column or backlight; a number only with a number list; row
// and column only with a value.
bool ScreenCellApplies(const ProjectModel &model, int screen, int page, int column);

// What the list of a choice cell offers (Parameter, Param.No, Row, Col., B/Light), and
// which item shows the stored value (-1: none).
std::vector<std::string> ScreenChoiceItems(const ProjectModel &model, int screen, int page,
                                           int column, bool english);
int ScreenChoiceSelected(const ProjectModel &model, int screen, int page, int column);

// The gestures of the grid.
EditResult FlipScreenActive(ProjectModel &model, int screen, int page);
EditResult StoreScreenLine(ProjectModel &model, int screen, int page, int line,
                           std::string_view cp1254);
EditResult ChooseScreenItem(ProjectModel &model, int screen, int page, int column, int index);
EditResult EnterScreenDuration(ProjectModel &model, int screen, int page, std::string_view typed);
EditResult StoreScreenComment(ProjectModel &model, int screen, int page, std::string_view cp1254);

// A value on row 2 whose placeholder would pass column 16 is moved left to end there.
// Returns whether the screen's model changed.
bool CorrectScreenColumns(ProjectModel &model, int screen);

// The settings below the grid: welcome screen (flash times in tenths, typed as "0.5";
// the I/O states screen's backlight) and screens 1..32 (ladder comment, loops).
EditResult EnterFlashTime(ProjectModel &model, bool on, std::string_view typed);
EditResult ChooseIoScreenBacklight(ProjectModel &model, int item);
EditResult ChooseScreenLadderCommentFlag(ProjectModel &model, int screen, int item);
EditResult StoreScreenLadderComment(ProjectModel &model, int screen, std::string_view cp1254);
EditResult EnterScreenLoops(ProjectModel &model, int screen, std::string_view typed);
// "0.5": a flash time as its editor shows it.
std::string FlashTimeText(std::int32_t tenths);

// Seconds one run of the screen takes: Loops times the durations of page 1 and of the
// active pages chained to it.
std::int64_t ScreenTotalSeconds(const ProjectModel &model, int screen);
// "Total Duration: 01:30 min:sec" / "Toplam Süre: 01:30 dak:san".
std::string TotalDurationText(const ProjectModel &model, int screen, bool english);
// Pages active from page 1 on without a gap (0..4).
int ChainedActivePages(const ProjectModel &model, int screen);

// "Screen No: 5  -  Scr5", or the welcome screen's name; with `page` (1..4) also
// "    -    2. Sub Screen".
std::string SelectedScreenText(int screen, int page, bool english);

// The preview of a page: the placeholder of its value over its two lines, as the relay
// shows them. With `values` the value itself, as the relay would show it now.
LcdPreview ScreenPreview(const ProjectModel &model, int screen, int page,
                         const LcdLiveValues *values = nullptr);

} // namespace ziru
