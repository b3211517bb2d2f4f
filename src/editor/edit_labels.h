// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/edit_history.h"

// The names of the undo steps, as the Edit menu shows them after "Undo" / "Redo".
namespace ziru {

constexpr EditLabel kEditSetContact{"Set contact", "Kontak yerleştir"};
constexpr EditLabel kEditContactVariant{"Change contact type", "Kontak tipini değiştir"};
constexpr EditLabel kEditDeleteContact{"Delete contact", "Kontak sil"};
constexpr EditLabel kEditSetLink{"Set link", "Bağlantı yerleştir"};
constexpr EditLabel kEditSetCoil{"Set coil", "Çıkış yerleştir"};
constexpr EditLabel kEditCoilType{"Change coil type", "Çıkış tipini değiştir"};
constexpr EditLabel kEditDeleteCoil{"Delete coil", "Çıkış sil"};
constexpr EditLabel kEditInsertLine{"Insert line", "Satır ekle"};
constexpr EditLabel kEditDeleteLine{"Delete line", "Satır sil"};
constexpr EditLabel kEditDeleteBlock{"Delete", "Sil"};
constexpr EditLabel kEditDrawWire{"Draw wire", "Bağlantı çiz"};
constexpr EditLabel kEditLineComment{"Edit comment", "Açıklama düzenle"};
constexpr EditLabel kEditPasteLines{"Paste lines", "Satırları yapıştır"};
constexpr EditLabel kEditCutLines{"Cut lines", "Satırları kes"};
constexpr EditLabel kEditReplaceOperand{"Replace operand", "Operand değiştir"};
constexpr EditLabel kEditLanguage{"Change language", "Dil değiştir"};
constexpr EditLabel kEditDiagramMode{"Change diagram symbols", "Diyagram sembollerini değiştir"};
constexpr EditLabel kEditCommPort{"Choose port", "Port seç"};
constexpr EditLabel kEditTransferSpeed{"Choose speed", "Hız seç"};
// One committed cell of a parameter table, its forced follow-up values included.
constexpr EditLabel kEditTableCell{"Change parameter", "Parametre değiştir"};
// A choice of a table window's own controls (the clock settings' radio groups).
constexpr EditLabel kEditTableSetting{"Change setting", "Ayar değiştir"};

} // namespace ziru
