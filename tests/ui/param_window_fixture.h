// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window_fixture.h"

#include "ui/tables/param_editors_ui.h"
#include "ui/tables/param_table_form.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

namespace ziru::testing {

// The main window in English, with the gestures a user makes in the parameter windows:
// open a window from the Settings menu, double-click a cell, click a list's item, type
// into an in-place editor and leave it with Enter.
class ParamWindowTest : public MainWindowTest
{
protected:
    ParamWindowTest()
    {
        model.Language = 0;
        window->UpdateLanguage();
    }

    template <class Form = TParamTableForm> Form &open(TableEntryId item)
    {
        auto *form = dynamic_cast<Form *>(window->paramEditors()->form(item));
        EXPECT_NE(form, nullptr);
        form->FormActivate();
        form->show();
        return *form;
    }
    template <class Form> static void doubleClick(Form &form, int row, int column)
    {
        QTableWidget *grid = form.grid();
        grid->scrollTo(grid->model()->index(row - 1, column - 1));
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, column - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void clickItem(QListWidget *list, int index)
    {
        const QRect item = list->visualItemRect(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }
    static void type(QLineEdit *editor, const QString &text)
    {
        editor->selectAll();
        bool ascii = true;
        for (const QChar c : text) {
            ascii = ascii && c.unicode() < 128;
        }
        if (ascii) {
            QTest::keyClicks(editor, text);
        } else {
            editor->insert(text); // the test's key events carry ASCII only
        }
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The texts of the messages shown so far.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const MessageRequest &r : prompt.shown()) {
            texts.push_back(r.text);
        }
        return texts;
    }
};

} // namespace ziru::testing
