// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cell_pictures.h"

#include "editor_fixture.h"
#include "model/operands.h"
#include "model/text_codec.h"

using namespace ziru;

// Fixture for tests that draw one cell at a time with DrawCell and check the pictures and texts it
// returns. The editor context draws without power; the simulation context reads power and operand
// states from the two maps here, so each test sets map entries before it draws.
class CellPictures : public EditorFixture
{
protected:
    // Power keyed by (ladder column, line). Column 0 is the left rail, and entry c is the power
    // leaving column c: a contact at column 3 is fed by entry 2 and shows entry 3 as its output.
    PowerMap power;
    // On/off state of the operand of the contact at (ladder column, line), as seen during
    // simulation.
    ContactStateMap contacts;
    GridDrawContext editor;
    GridDrawContext simulation;

    void SetUp() override
    {
        editor.selection = {200, 12};
        simulation.simulating = true;
        simulation.selection = {200, 12};
        // Copies of this context share these pointers and so see the same maps. A simulating
        // context with null maps draws every cell unpowered.
        simulation.power = &power;
        simulation.contactStates = &contacts;
    }

    // Draws the cell and returns its i-th picture. A missing picture is recorded as a failure and
    // answered with a default PictureRef, so the test goes on without indexing out of range.
    PictureRef picture(const GridDrawContext &context, int row, int column, std::size_t i = 0)
    {
        const CellDrawing drawing = DrawCell(model, context, row, column);
        EXPECT_GT(drawing.pictures.size(), i);
        return drawing.pictures.size() > i ? drawing.pictures[i] : PictureRef{};
    }
    // Collects the UTF-8 strings of the cell's texts in drawing order, so a whole cell can be
    // compared in one expectation.
    std::vector<std::string> texts(const GridDrawContext &context, int row, int column)
    {
        std::vector<std::string> result;
        for (const CellText &t : DrawCell(model, context, row, column).texts) {
            result.push_back(t.utf8);
        }
        return result;
    }
};

TEST_F(CellPictures, ContactInEditorWithTextAndLadderComment)
{
    // Contact column 2 is grid column 3. DQ3 takes its ladder comment from DiscreteOutputs[2].
    model.contact(2, 6) = LadderCell{kDQ, 3, kNormallyClosed};
    // The model stores comments as code page 1254 bytes; DrawCell converts them back to UTF-8.
    model.DiscreteOutputs[2].LadderComment.assign(Utf8ToCp1254("Pompa çıkışı"));
    model.DiscreteOutputs[2].LC = 1;

    const CellDrawing drawing = DrawCell(model, editor, 6, 3);
    ASSERT_EQ(drawing.pictures.size(), 1u);
    EXPECT_EQ(drawing.pictures[0].list, PictureList::LadderNC);
    EXPECT_EQ(drawing.pictures[0].index, 0);
    ASSERT_EQ(drawing.texts.size(), 2u);
    EXPECT_EQ(drawing.texts[0].utf8, "DQ3");
    EXPECT_EQ(drawing.texts[0].x, 0);
    EXPECT_EQ(drawing.texts[0].y, 3);
    // The comment is drawn as a second line at y 45, under the operand text at y 3.
    EXPECT_EQ(drawing.texts[1].utf8, "Pompa çıkışı");
    EXPECT_EQ(drawing.texts[1].y, 45);

    model.DiscreteOutputs[2].LC = 0;
    EXPECT_EQ(texts(editor, 6, 3), std::vector<std::string>{"DQ3"});
    // The comment shows only when LC is exactly 1, so both 0 and 2 hide it.
    model.DiscreteOutputs[2].LC = 2; // only 1 shows the comment
    EXPECT_EQ(texts(editor, 6, 3), std::vector<std::string>{"DQ3"});
}

TEST_F(CellPictures, ContactPictureInSimulation)
{
    struct Row
    {
        const char *name;
        std::int32_t variant;
        bool in;
        bool operand;
        bool out;
        PictureList list;
        int index;
    };
    // Each row gives the incoming power (entry 2), the operand state and the outgoing power (entry
    // 3), and the picture the variant should show. Rising edge idle and an out-of-range variant 9
    // both give index 1; variant 9 is drawn from the normally open list.
    const Row rows[] = {
        {"NO reached, operand off", kNormallyOpen, true, false, false, PictureList::LadderNO, 5},
        {"NO reached, operand on", kNormallyOpen, true, true, true, PictureList::LadderNO, 8},
        {"NC reached, operand off", kNormallyClosed, true, false, true, PictureList::LadderNC, 6},
        {"NC unpowered, operand on", kNormallyClosed, false, true, false, PictureList::LadderNC,
         3},
        {"rising edge idle", kRisingEdge, false, false, false, PictureList::LadderRisingEdge, 1},
        {"falling edge", kFallingEdge, true, true, false, PictureList::LadderFallingEdge, 7},
        {"variant out of range", 9, false, false, false, PictureList::LadderNO, 1},
    };
    // Every row rewrites the cell and all three map entries, so no state carries over from the row
    // before.
    for (const Row &row : rows) {
        model.contact(3, 40) = LadderCell{kAux, 1, row.variant};
        power.set(2, 40, row.in);
        contacts.set(3, 40, row.operand);
        power.set(3, 40, row.out);
        // Contact column 3 is drawn at grid column 5.
        const PictureRef p = picture(simulation, 40, 5);
        EXPECT_EQ(p.list, row.list) << row.name;
        EXPECT_EQ(p.index, row.index) << row.name;
    }
}

TEST_F(CellPictures, SimpleCellsInBothModesAndSymbolSets)
{
    model.contact(1, 8) = LadderCell{kWire, 0, 0};
    model.contact(2, 8) = LadderCell{kInverter, 0, 0};
    model.contact(4, 8) = LadderCell{99, 3, 0}; // unknown kind: empty
    // Only the rail entry is set. The wire at contact 1 is therefore powered, and the inverter at
    // contact 2, fed by entry 1, is not.
    power.set(0, 8, true);                      // the rail feeds contact 1 only

    // These copies differ only in the symbol set; electricalSim keeps the simulation maps through
    // the copied pointers.
    GridDrawContext electrical = editor;
    electrical.symbols = SymbolSet::Electrical;
    GridDrawContext electricalSim = simulation;
    electricalSim.symbols = SymbolSet::Electrical;

    struct Row
    {
        const char *name;
        const GridDrawContext *context;
        int column;
        PictureList list;
        int index;
    };
    // Contacts 1 to 5 sit in grid columns 1, 3, 5, 7 and 9. Contact 3 was never set and kind 99 is
    // unknown, so both draw the empty picture.
    const Row rows[] = {
        {"wire, editor", &editor, 1, PictureList::ContactLink, 0},
        {"wire, powered", &simulation, 1, PictureList::ContactLink, 2},
        {"wire, electrical", &electrical, 1, PictureList::ContactLink, 0},
        {"inverter, ladder", &editor, 3, PictureList::LadderInvert, 0},
        {"inverter, electrical", &electrical, 3, PictureList::ElectricalInvert, 0},
        {"inverter, unpowered", &electricalSim, 3, PictureList::ElectricalInvert, 1},
        {"empty, editor", &editor, 5, PictureList::ContactEmpty, 0},
        {"empty, simulation", &simulation, 5, PictureList::ContactEmpty, 1},
        {"unknown kind", &editor, 7, PictureList::ContactEmpty, 0},
    };
    for (const Row &row : rows) {
        // Each of these cells draws exactly one picture and no text, in every mode and symbol set.
        const CellDrawing drawing = DrawCell(model, *row.context, 8, row.column);
        ASSERT_EQ(drawing.pictures.size(), 1u) << row.name;
        EXPECT_EQ(drawing.pictures[0].list, row.list) << row.name;
        EXPECT_EQ(drawing.pictures[0].index, row.index) << row.name;
        EXPECT_TRUE(drawing.texts.empty()) << row.name;
    }

    // An edge variant takes its picture from the electrical list when electrical symbols are
    // chosen.
    model.contact(3, 9) = LadderCell{kCntCmp, 4, kRisingEdge};
    EXPECT_EQ(picture(electrical, 9, 5).list, PictureList::ElectricalRisingEdge);
    // A coil kind in a contact cell (only a file can put it there) still shows.
    model.contact(5, 9) = LadderCell{kScr, 3, kNormallyClosed};
    // Contact 5 is grid column 9. A coil-only kind there is drawn like any contact, from its
    // variant, and named by its kind and index.
    EXPECT_EQ(picture(simulation, 9, 9).list, PictureList::LadderNC);
    EXPECT_EQ(texts(editor, 9, 9), std::vector<std::string>{"Scr3"});
}

TEST_F(CellPictures, LinkPictures)
{
    struct Row
    {
        std::int32_t code;
        bool simulating;
        bool powered;
        int index;
    };
    // Each row is link code, mode, power and the expected index. The editor shows the code itself
    // (7 gives 7), an unpowered link in simulation adds 12 (7 gives 19), and a powered one adds 24
    // (7 gives 31). Codes outside 0..11 draw as code 0: 12 gives 0 in the editor and 12 unpowered
    // in simulation, and -3 powered gives 24.
    const Row rows[] = {
        {7, false, false, 7},  {7, true, false, 19},  {7, true, true, 31},  {0, true, true, 24},
        {11, false, true, 11}, {12, false, false, 0}, {-3, true, true, 24}, {12, true, false, 12},
    };
    for (const Row &row : rows) {
        model.link(4, 77) = row.code;
        // Link column 4 is grid column 8, and its power is the map entry for column 4.
        power.set(4, 77, row.powered);
        const PictureRef p = picture(row.simulating ? simulation : editor, 77, 8);
        EXPECT_EQ(p.list, PictureList::Link);
        EXPECT_EQ(p.index, row.index) << row.code << " " << row.simulating;
    }
}

TEST_F(CellPictures, CoilFrameSymbolAndTexts)
{
    struct Row
    {
        const char *name;
        LadderCell coil;
        bool hasSymbol;
        PictureList symbolList;
        int symbolIndex;
        const char *text;
    };
    // A coil draws a frame, then a symbol at (65, 10) when its kind has a symbol for that type.
    // Discrete, Timer and Counter use the type as the symbol index, while TmrTick always uses
    // screen symbol 1. In the last two rows the type is out of range, so the symbol is dropped and
    // the symbolList and symbolIndex fields go unchecked.
    const Row rows[] = {
        {"DQ reset pulse", LadderCell{kDQ, 7, 5}, true, PictureList::Discrete, 5, "DQ7"},
        {"Aux toggle", LadderCell{kAux, 48, 1}, true, PictureList::Discrete, 1, "Aux48"},
        {"Tmr gate", LadderCell{kTmr, 3, 2}, true, PictureList::Timer, 2, "Tmr3"},
        {"Cnt direction", LadderCell{kCnt, 1, 2}, true, PictureList::Counter, 2, "Cnt1"},
        {"Scr timed", LadderCell{kScr, 12, 1}, true, PictureList::RunTimeScreen, 1, "Scr12"},
        {"TmrTick", LadderCell{kTmrTick, 2, 0}, true, PictureList::RunTimeScreen, 1, "TmrTick2"},
        {"SmA", LadderCell{kSmA, 5, 0}, true, PictureList::SM, 0, "SmAIn1"},
        {"SmB", LadderCell{kSmB, 1, 0}, true, PictureList::SM, 1, "SmBRst"},
        {"Tmr type out of range", LadderCell{kTmr, 3, 4}, false, PictureList::SM, 0, "Tmr3"},
        {"DQ negative type", LadderCell{kDQ, 3, -1}, false, PictureList::SM, 0, "DQ3"},
    };
    for (const Row &row : rows) {
        model.coil(15) = row.coil;
        const CellDrawing drawing = DrawCell(model, editor, 15, kCoilGridColumn);
        ASSERT_EQ(drawing.pictures.size(), row.hasSymbol ? 2u : 1u) << row.name;
        EXPECT_EQ(drawing.pictures[0].list, PictureList::LadderCoil) << row.name;
        // In the editor an occupied coil always has frame index 1, whatever its kind.
        EXPECT_EQ(drawing.pictures[0].index, 1) << row.name;
        if (row.hasSymbol) {
            EXPECT_EQ(drawing.pictures[1].list, row.symbolList) << row.name;
            EXPECT_EQ(drawing.pictures[1].index, row.symbolIndex) << row.name;
            EXPECT_EQ(drawing.pictures[1].x, 65);
            EXPECT_EQ(drawing.pictures[1].y, 10);
        }
        ASSERT_EQ(drawing.texts.size(), 1u) << row.name;
        EXPECT_EQ(drawing.texts[0].utf8, row.text) << row.name;
        EXPECT_EQ(drawing.texts[0].x, 1);
        EXPECT_EQ(drawing.texts[0].y, 3);
    }
}

TEST_F(CellPictures, CoilFramesInSimulationAndComments)
{
    GridDrawContext electricalSim = simulation;
    electricalSim.symbols = SymbolSet::Electrical;

    model.coil(20) = LadderCell{kDQ, 2, 0};
    // Coil frames in simulation are 2 when unpowered and 3 when the power entry for column 5 is
    // set. An empty coil is 0 in the editor and 4 in simulation.
    EXPECT_EQ(picture(simulation, 20, 11).index, 2);
    power.set(5, 20, true);
    EXPECT_EQ(picture(simulation, 20, 11).index, 3);
    EXPECT_EQ(picture(electricalSim, 20, 11).list, PictureList::ElectricalCoil);
    EXPECT_EQ(picture(editor, 21, 11).index, 0);
    EXPECT_EQ(picture(simulation, 21, 11).index, 4);
    // A contact kind in a coil cell keeps the occupied frame but gets no symbol and no text.
    model.coil(21) = LadderCell{kDIn, 2, 1}; // a contact kind in the coil: frame only
    EXPECT_EQ(picture(simulation, 21, 11).index, 2);
    EXPECT_EQ(DrawCell(model, simulation, 21, 11).pictures.size(), 1u);
    EXPECT_TRUE(texts(simulation, 21, 11).empty());
    // An unknown kind draws like an empty coil, with index 4 rather than 2.
    model.coil(21) = LadderCell{-4, 2, 1}; // an unknown kind: no coil
    EXPECT_EQ(picture(simulation, 21, 11).index, 4);

    // Scr12 shows the comment of page 0 of Screens[12], again only while LC is 1.
    model.Screens[12].Pages[0].LadderComment.assign("Alarm");
    model.Screens[12].Pages[0].LC = 1;
    model.coil(22) = LadderCell{kScr, 12, 0};
    EXPECT_EQ(texts(editor, 22, 11), (std::vector<std::string>{"Scr12", "Alarm"}));
}

TEST_F(CellPictures, HeaderNumbersCommentsAndHighlight)
{
    // Language 0 gives the English header texts and 1 the Turkish ones.
    model.Language = 0;
    CellDrawing header = DrawCell(model, editor, 0, 12);
    ASSERT_EQ(header.texts.size(), 1u);
    EXPECT_EQ(header.texts[0].utf8, "Comment");
    EXPECT_EQ(header.texts[0].placement, TextPlacement::Centred);
    // The header box of the comment column has the nominal width 186, so it does not depend on the
    // window.
    EXPECT_EQ(header.texts[0].boxWidth, 186);
    EXPECT_EQ(header.texts[0].boxHeight, 30);
    model.Language = 1;
    EXPECT_EQ(texts(editor, 0, 11), std::vector<std::string>{"Çıkış"});

    const CellDrawing number = DrawCell(model, editor, 256, 0);
    ASSERT_EQ(number.texts.size(), 1u);
    EXPECT_EQ(number.texts[0].utf8, "256");
    EXPECT_EQ(number.texts[0].boxWidth, 30);
    EXPECT_EQ(number.texts[0].boxHeight, 60);

    model.lineComment(9).assign(Utf8ToCp1254("Şalter"));
    const CellDrawing comment = DrawCell(model, editor, 9, 12);
    ASSERT_EQ(comment.texts.size(), 1u);
    EXPECT_EQ(comment.texts[0].utf8, "Şalter");
    EXPECT_EQ(comment.texts[0].x, 2);
    EXPECT_EQ(comment.texts[0].y, 22);

    GridDrawContext context = editor;
    // Only the selected ladder cell is highlighted, and only in the editor. The comment column and
    // any cell drawn while simulating never are.
    context.selection = {9, 5};
    EXPECT_TRUE(DrawCell(model, context, 9, 5).highlight);
    EXPECT_FALSE(DrawCell(model, context, 9, 3).highlight);
    context.selection = {9, 12};
    EXPECT_FALSE(DrawCell(model, context, 9, 12).highlight);
    context.selection = {9, 5};
    context.simulating = true;
    EXPECT_FALSE(DrawCell(model, context, 9, 5).highlight);

    // Outside the grid: nothing; simulation without maps: unpowered.
    EXPECT_TRUE(DrawCell(model, editor, 257, 1).pictures.empty());
    EXPECT_TRUE(DrawCell(model, editor, 1, 13).texts.empty());
    model.contact(1, 1) = LadderCell{kWire, 0, 0};
    // This context is a copy of editor with simulating set but no maps, so the wire draws
    // unpowered (1) and not powered (2).
    EXPECT_EQ(picture(context, 1, 1).index, 1);
}

TEST_F(CellPictures, SymbolSetFromDiagramMode)
{
    // Only DiagramMode 1 selects electrical symbols; every other value, such as 7, falls back to
    // ladder.
    model.DiagramMode = 0;
    EXPECT_EQ(SymbolSetOf(model), SymbolSet::Ladder);
    model.DiagramMode = 1;
    EXPECT_EQ(SymbolSetOf(model), SymbolSet::Electrical);
    model.DiagramMode = 7;
    EXPECT_EQ(SymbolSetOf(model), SymbolSet::Ladder);
}
