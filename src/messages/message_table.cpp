// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/message_table.h"

#include "messages/bilingual_text.h"

#include <array>

namespace ziru {

namespace {

// Numbers without an entry are used nowhere and read as the empty text.
//
// Several entries are pieces of a composed text: the caller puts numbers, names or
// versions between them, keeping the blanks at their ends (59 and 60, 117 and 118, 203
// and 63, 211 and 212). The state insert and delete questions are composed in a different
// order per language: English uses 123 Y 124 "48" 125 (127 Y 128 "48" 129), Turkish uses
// Y 123 "48" 124 (Y 127 "48" 128), so the Turkish halves of 125 and 129 are empty.
// 196 and 197 carry both languages in one text. 62 names the maker's web address.
// The Turkish texts of 91 to 94 and 101 are this editor's own wording.
// clang-format off
constexpr std::array<BilingualText, kMessageCount> kMessages = [] {
    // Value-initialising the array gives every number BilingualText's default before any
    // assignment below. The lambda runs inside the constexpr initialiser, so the table is built
    // during compilation, and an index at or above kMessageCount stops the build rather than
    // writing past the array.
    std::array<BilingualText, kMessageCount> t{};
    // Each entry is an English half followed by a Turkish half, and MessageText returns one of
    // them through in(english). If an index were assigned twice, only the later entry would stay.
    t[0] = {"Discrete Inputs",
            "Sayısal Girişler"};
    t[1] = {"Check box for permanent operation",
            "Sürekli çıkış için kutuyu işaretleyin"};
    t[2] = {"Missing Link...",
            "Eksik bağlantı..."};
    t[4] = {"No upper connection. Wrong Link...",
            "Üst bağlantı olmamalı. Hatalı bağlantı..."};
    t[5] = {"No lower connection. Wrong Link...",
            "Alt bağlantı olmamalı. Hatalı bağlantı..."};
    t[6] = {"Discrete Outputs",
            "Sayısal Çıkışlar"};
    t[7] = {"Auxiliaries",
            "Yardımcı Röleler"};
    t[9] = {"Wrong time value...",
            "Hatalı giriş..."};
    t[10] = {"Timers",
             "Zaman Röleleri"};
    t[11] = {"Editor",
             "Editör"};
    t[12] = {"Simulation",
             "Simülasyon"};
    t[17] = {"Counters",
             "Sayıcılar"};
    t[18] = {"Line will be deleted...",
             "Satır silinecek..."};
    t[19] = {"Last line is NOT empty and will be deleted. Insert line?",
             "Son satır boş DEĞİL ve silinecek. Satır eklensin mi?"};
    // Adjacent string literals are joined by the compiler, so a long text split over lines keeps
    // its single blank at the end of the earlier piece. Dropping that blank would run the two
    // words together.
    t[20] = {"There exists unsaved data and all unsaved data will be lost. Do you want to exit "
             "application?",
             "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Uygulamayı "
             "kapatmak istiyor musunuz?"};
    t[24] = {"Done",
             "Tamam"};
    t[26] = {"Timer Parameters",
             "Zaman Rölesi Ayarları"};
    t[27] = {"Counter Parameters",
             "Sayıcı Ayarları"};
    t[28] = {"Discrete Output Notes",
             "Sayısal Çıkış Notları"};
    t[29] = {"Discrete Input Settings",
             "Sayısal Giriş Ayarları"};
    t[30] = {"Auxiliary Relay Settings",
             "Yardımcı Röle Ayarları"};
    t[33] = {"Can not open COM port...",
             "COM port açılamadı..."};
    t[34] = {"Device does not respond or COM port error. Check cable and try again. Download "
             "failed...",
             "Cihaz cevap vermiyor veya COM port hatası. Veri aktarma kablosunu kontrol edip "
             "tekrar deneyiniz. Veri aktarımı başarısız..."};
    // Starts with a comma and a blank, so it reads after whatever the caller puts in front of it,
    // and the blank after the comma must stay.
    t[35] = {", can not be used more then once as an output coil. Refer to user manual for "
             "output coil usage rules.",
             ", çıkış kontağı olarak birden fazla defa kullanılamaz. Çıkış "
             "kontağının kullanım kuralları için kullanım kılavuzuna bakınız."};
    // Both halves end in a blank that the composed text keeps before what follows. The message
    // reference shows that blank inside the quotes.
    t[44] = {"Downloading to device : ",
             "Veri aktarılıyor. Cihaz : "};
    t[47] = {"Wrong file or file corrupted!",
             "Yanlış dosya veya dosya bozuk!"};
    // 20, 52 and 53 share their first sentence and differ only in the question that follows it.
    t[52] = {"There exists unsaved data and all unsaved data will be lost. Would you like to "
             "start a new work?",
             "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Yeni bir "
             "çalışma başlatmak istiyor musunuz?"};
    t[53] = {"There exists unsaved data and all unsaved data will be lost. Would you like to "
             "load another work?",
             "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Başka bir "
             "çalışmayı yüklemek istiyor musunuz?"};
    // 55 names this text in quotes in both languages, so the two read alike only while their
    // wording matches.
    t[54] = {"Warnings",
             "Uyarılar"};
    // The backslashes escape the quotes only in C++; the text itself holds plain quotes, which the
    // reference cell shows unescaped.
    t[55] = {"Would you like to review \"Warnings\" before download?",
             "Veri aktarımından önce \"Uyarılar\"ı incelemek ister misiniz?"};
    // The leading blank separates this piece from what stands before it; 57 below has the same
    // shape.
    t[56] = {" (timer) input is used more then once.",
             " (zaman rölesi) girişi birden fazla defa kullanılmış."};
    t[57] = {" (counter) input is used more then once.",
             " (sayıcı) birden fazla defa kullanılmış."};
    t[58] = {"File contains invalid device code. File is not valid.",
             "Dosyada bulunan cihaz kodu tanımsız. Dosya yüklenemiyor."};
    // Example: with the version 3.0 between 59 and 60, the English text reads "The version of the
    // file that you want to load is 3.0. This editor does not support this version."
    t[59] = {"The version of the file that you want to load is ",
             "Yüklemek istediğiniz dosyanın sürümü "};
    t[60] = {". This editor does not support this version.",
             ". Kullandığınız editör bu sürümü desteklemiyor."};
    t[61] = {"Download is successful. Please first power off and then power on device in order "
             "to activate downloaded data.",
             "Veri aktarımı başarı ile tamamlandı. Aktardığınız verilerin işlerlik "
             "kazanması için önce cihazın enerjisini kesin, sonra tekrar enerji verin."};
    t[62] = {"This editor does not support the device you would like to program. Please visit "
             "www.ziru-lx7.tr to find out which editor is compatible with your device.",
             "Bu editör programlamak istediğiniz cihazı desteklemiyor. Cihazınızın "
             "uyumlu olduğu editörü www.ziru-lx7.tr sitesinden öğrenebilirsiniz."};
    t[63] = {"Device firmware version mismatch. Editor version and device firmware version "
             "should be the same.",
             "Bu editör programlamak istediğiniz cihazı desteklemiyor. Editör ve cihaz "
             "yazılım sürümlerinin aynı olması gerekmektedir."};
    t[64] = {"Warning! Program stored in Device memory will be permanently erased. Would you "
             "like to proceed?",
             "Dikkat! Cihaz belleğinde yüklü olan program kalıcı olarak silinecektir. "
             "Devam etmek istiyor musunuz?"};
    t[65] = {"Device erased successfully. Power off your device. You can download a new "
             "program any time you wish.",
             "Program başarı ile silindi. Cihazınızın enerjisini kesin. Cihazınıza "
             "dilediğiniz zaman yeni bir program yükleyebilirsiniz."};
    t[66] = {"Could not converted from Ver 1.1. File is damaged...",
             "Ver 1.1 dosyası aktarılamadı. Dosya bozuk..."};
    // The split pieces join into three sentences. Each piece except the last ends in the blank
    // that separates it from the next.
    t[67] = {"Successfully converted file from Ver 1.1. You can save your work with another "
             "name with the current version. You can not open this work with version 1.1 "
             "Editor.",
             "Ver 1.1 dosyası başarı ile aktarıldı. Çalışmanızı yeni bir isim ile "
             "saklayabilirsiniz. Saklanmış çalışmanızı Ver 1.1 editörü ile "
             "açamazsınız."};
    t[86] = {"Run Time Screens",
             "Güncel Ekranlar"};
    t[87] = {"Valid range: 1...240 seconds. Enter a new value...",
             "Tanımlı aralık: 1...240 saniye. Yeni bir değer girin..."};
    // The trailing blank belongs to the piece, so whatever is appended after it stays apart. 101
    // and 192 keep theirs the same way.
    t[88] = {"Screen No: ",
             "Ekran No: "};
    t[89] = {"Welcome Screen",
             "Açılış Ekranı"};
    // Begins with a period and no blank, so it attaches directly to what is put before it. 114 and
    // 142 to 145 have the same form.
    t[90] = {". Sub Screen",
             ". Alt Ekran"};
    t[91] = {"Flashing ON time:",
             "Flaşör Açık süresi:"};
    t[92] = {"Flashing OFF time:",
             "Flaşör Kapalı süresi:"};
    t[93] = {"0.2 .. 2.0 seconds",
             "0.2 .. 2.0 saniye"};
    t[94] = {"LCD Backlight:",
             "LCD Arka Aydınlatma:"};
    t[95] = {"Valid range: 0.2 .. 2.0 seconds. Enter a new value...",
             "Tanımlı aralık: 0.2 .. 2.0 saniye. Yeni bir değer girin..."};
    t[96] = {"I/O States Screen Backlight",
             "Durum Ekranı Arka Aydınlatma"};
    t[97] = {"Ladder Comment",
             "Çizim Açıklaması"};
    t[98] = {"Number of Loops",
             "Tekrar Adedi"};
    t[99] = {"Valid range: 1 ... 250. Enter a new value...",
             "Tanımlı aralık: 1 ... 250. Yeni bir değer girin..."};
    t[100] = {"I/O States Screen",
              "G/Ç Durum Ekranı"};
    t[101] = {"Active Screen No: ",
              "Aktif Ekran No: "};
    t[102] = {"Priority increases; 32.Screen is the most prior screen.",
              "Öncelik sırası artar; 32.Ekran en öncelikli ekrandır."};
    t[106] = {"Menu Design",
              "Menü Tasarımı"};
    t[108] = {"Valid Characters; 0...9,A,B,C,D,E,F. Enter a new value...",
              "Tanımlı rakam/harfler; 0...9,A,B,C,D,E,F. Yeni bir değer girin..."};
    // The leading blank keeps the dash apart from the text it follows.
    t[109] = {" - End",
              " - Son"};
    t[110] = {"32. line will be deleted to insert a new line. Do you want to continue?",
              "Yeni bir satır eklemek için 32. satır silinecek. Devam etmek istiyor musunuz?"};
    t[111] = {"Insertion is not allowed at this line.",
              "Bu satıra ekleme yapılamaz."};
    t[112] = {"Line will be deleted. Do you want to continue?",
              "Satır silinecek. Devam etmek istiyor musunuz?"};
    t[113] = {"State Machine Designer",
              "Durum Makinesi Tasarımı"};
    t[114] = {". State",
              ". Durum"};
    t[115] = {"Valid range: t.Min ... t.Max. Enter a new value...",
              "Tanımlı aralık: t.Min ... t.Maks. Yeni bir değer girin..."};
    t[116] = {"Valid range: 0 ... t.Max. Enter a new value...",
              "Tanımlı aralık: 0 ... t.Maks. Yeni bir değer girin..."};
    // Example: with 180 between 117 and 118, English reads "Valid range: t.Min ... 180. Enter a
    // new value..." and Turkish reads "Tanımlı aralık: t.Min ... 180. Yeni bir değer girin...".
    t[117] = {"Valid range: t.Min ... ",
              "Tanımlı aralık: t.Min ... "};
    t[118] = {". Enter a new value...",
              ". Yeni bir değer girin..."};
    t[119] = {"t.Min. value, you have entered, is GREATER than t.SET. t.SET value will be set "
              "to t.Min. value.",
              "Girdiğiniz t.Min. değeri t.SET değerinden daha BÜYÜK. t.SET değeri t.Min. "
              "değerine eşitlenecek."};
    t[120] = {"t.Max. value, you have entered, is LESS than t.SET. t.SET value will be set to "
              "t.Max. value.",
              "Girdiğiniz t.Maks. değeri t.SET değerinden daha KÜÇÜK. t.SET değeri "
              "t.Maks. değerine eşitlenecek."};
    t[121] = {"Insert State",
              "Durum Ekle"};
    t[122] = {"Delete State",
              "Durum Sil"};
    t[123] = {"A new state will be inserted at line ",
              ". satıra yeni bir durum eklenecek ve "};
    t[124] = {" and the state at line ",
              ". satırdaki durum silinecek. Durum sıra numaraları, \"sonraki durum\" "
              "indeksleri ve Menü Tasarımı Listelerindeki Parametre no'ları "
              "güncellenecek. Devam etmek istiyor musunuz?"};
    // The empty Turkish half still lets 125 be listed in both languages, because MessageList lists
    // a number when either half is non-empty; the Turkish row is then empty. 129 below works the
    // same way.
    t[125] = {" will be deleted. All state lines will be renumbered, \"next state\" indexes "
              "and Parameter no's at Menu Designer Lists will be updated accordingly. Do you "
              "want to continue?",
              ""};
    t[126] = {"This state can not be deleted because at least one transition exits to this "
              "state from another state. You should remove all transitions to this state "
              "before deleting this state.",
              "Bu durum silinemiyor, çünkü başka bir durumdan bu duruma atlama var. Bu "
              "durum silinmeden önce, bu duruma mevcut bütün atlamalar silinmeli..."};
    t[127] = {"The state at line ",
              ". satır silinecek ve "};
    t[128] = {" will be deleted and a new state at line ",
              ". satıra yeni bir durum eklenecek. Durum sıra numaraları, \"sonraki durum\" "
              "indeksleri ve Menü Tasarımı Listelerindeki Parametre no'ları "
              "güncellenecek. Devam etmek istiyor musunuz?"};
    t[129] = {" will be inserted. All state lines will be renumbered, \"next state\" indexes "
              "and Parameter no's at Menu Designer Lists will be updated accordingly. Do you "
              "want to continue?",
              ""};
    t[130] = {"A new state can not be inserted at this line because at least one transition "
              "exits to the last state from another state. Since last line will be deleted "
              "after insertion a new line, you should remove all transitions to the last state "
              "before insertion.",
              "Bu satıra yeni bir durum eklenemiyor, çünkü son satırdaki duruma başka "
              "bir durumdan atlama var. Yeni bir satır eklemeden önce, son satırdaki duruma "
              "mevcut bütün atlamalar silinmeli..."};
    t[131] = {"State Machine A",
              "Durum Makinesi A"};
    t[132] = {"State Machine B",
              "Durum Makinesi B"};
    t[133] = {"When SmARst is ON; execution jumps to the State at Line 1 (from any State).",
              "SmARst girişi ON iken, akış 1 numaralı satırdaki Duruma atlar (herhangi "
              "bir Durumdan)."};
    t[134] = {"When SmAJmp is ON; execution jumps to the State at Line 2 (from any State).",
              "SmAJmp girişi ON iken, akış 2 numaralı satırdaki Duruma atlar (herhangi "
              "bir Durumdan)."};
    t[135] = {"SmARst input is more prior than SmAJmp input.",
              "SmARst girişi SmAJmp girişinden daha önceliklidir."};
    t[136] = {"When SmBRst is ON; execution jumps to the State at Line 1 (from any State).",
              "SmBRst girişi ON iken, akış 1 numaralı satırdaki Duruma atlar (herhangi "
              "bir Durumdan)."};
    t[137] = {"When SmBJmp is ON; execution jumps to the State at Line 2 (from any State).",
              "SmBJmp girişi ON iken, akış 2 numaralı satırdaki Duruma atlar (herhangi "
              "bir Durumdan)."};
    t[138] = {"SmBRst input is more prior than SmBJmp input.",
              "SmBRst girişi SmBJmp girişinden daha önceliklidir."};
    t[139] = {"1.Line is RESET State. All outputs are always forced to \"OFF\" at RESET State.",
              "1.satır RESET Durumudur. RESET durumunda bütün çıkışlar her zaman "
              "\"OFF\" tur."};
    t[140] = {"Condition 1 (C1) is more prior than Condition 2 (C2).",
              "1.Koşul (C1), 2.Koşuldan (C2) daha önceliklidir."};
    // These begin with a period and no blank, so the text put before them attaches directly. 143
    // and 145 end in a colon with no blank after it.
    t[142] = {".List, Parametre no's are updated for \"SmA;t.Set\".",
              ".Liste, \"SmA;t.Set\" için Parametre no'ları güncellendi."};
    t[143] = {".List, \"Parametre no\" could not be updated for \"SmA;t.Set\" Parameter no:",
              ".Liste, \"SmA;t.Set\" için güncellenemeyen Parametre no:"};
    t[144] = {".List, Parametre no's are updated for \"SmB;t.Set\".",
              ".Liste, \"SmB;t.Set\" için Parametre no'ları güncellendi."};
    t[145] = {".List, \"Parametre no\" could not be updated for \"SmB;t.Set\" Parameter no:",
              ".Liste, \"SmB;t.Set\" için güncellenemeyen Parametre no:"};
    t[146] = {"Front Panel F Keys",
              "Ön Panel F Tuşları"};
    t[149] = {"Counter Comparator Parameters",
              "Sayıcı Karşılaştırıcı Ayarları"};
    t[151] = {"Comparator Table",
              "Karşılaştırıcı Tablosu"};
    t[152] = {"Comparator Presets",
              "Karşılaştırıcı Preset Değerleri"};
    t[153] = {"Counter Comparators",
              "Sayıcı Karşılaştırıcıları"};
    t[156] = {"'Tmr' in colomn C1 and C2 represents internal timer of State Machine A.",
              "C1 ve C2 kolonlarındaki 'Tmr' Durum Makinesi A'nın dahili zaman rölesidir."};
    t[157] = {"'Tmr' in colomn C1 and C2 represents internal timer of State Machine B.",
              "C1 ve C2 kolonlarındaki 'Tmr' Durum Makinesi B'nin dahili zaman rölesidir."};
    t[158] = {"In1 ... In16 in colomn C1 and C2 represent SmAIn1 ... SmAIn16 inputs of State "
              "Machine A.",
              "C1 ve C2 kolonlarındaki In1 ... In16, Durum Makinesi A'nın SmAIn1 ... SmAIn16 "
              "girişleridir."};
    t[159] = {"In1 ... In16 in colomn C1 and C2 represent SmBIn1 ... SmBIn16 inputs of State "
              "Machine B.",
              "C1 ve C2 kolonlarındaki In1 ... In16, Durum Makinesi B'nin SmBIn1 ... SmBIn16 "
              "girişleridir."};
    t[160] = {"Fast Input Counter Parameters",
              "Hızlı Sayıcı Ayarları"};
    t[165] = {"System Settings",
              "Sistem Ayarları"};
    t[166] = {"0 - 10V Analog Input Parameters",
              "0 - 10V Analog Giriş Ayarları"};
    // Both halves end in two blanks. The blanks are kept wherever the text is used and are shown
    // inside the reference page's quotes.
    t[167] = {"Enabled  ",
              "Etkin  "};
    t[168] = {"Disabled  ",
              "Etkin Değil  "};
    t[169] = {"Timer Tick Notes",
              "Zaman Tiki Notları"};
    t[170] = {"Possibly a dial-up modem is connected to the COM port you have selected. Check "
              "COM port and try again. Download failed...",
              "Seçtiğiniz COM port'a muhtemelen çevirmeli (dial-up) bir modem bağlı. COM "
              "port'u kontrol edip tekrar deneyin. Veri aktarımı başarısız..."};
    t[171] = {"Analog Comparator Parameters",
              "Analog Karşılaştırıcı Ayarları"};
    t[175] = {"Comparator Hysteresis Values",
              "Karşılaştırıcı Histeresiz Değerleri"};
    t[185] = {"The lines highlighted with red color, at Analog Comparator Table, have "
              "inconsistency in LCD format. Parameter A, Parameter B and Hysteresis all should "
              "have the same LCD format. Please correct before simulation or download.",
              "Analog Karşılaştırıcı Tablosunda kırmızı ile işaretlenmiş "
              "satırlardaki Parametre A, Parametre B ve kullanılıyorsa Histeresiz'in LCD "
              "formatlarının aynı olması gerekir. Lütfen simülasyon veya veri "
              "aktarımından önce düzeltin."};
    t[186] = {"Analog Inputs",
              "Analog Girişler"};
    t[187] = {"Analog Comparators",
              "Analog Karşılaştırıcılar"};
    // In the reference page the brackets are escaped and the quote is not, so the English cell
    // reads "Enter \[ " \] to display ( ° ) degree symbol.". The degree sign is a two-byte UTF-8
    // character and passes through unchanged.
    t[188] = {"Enter [ \" ] to display ( ° ) degree symbol.",
              "Derece işareti ( ° ) için [ \" ] giriniz."};
    t[189] = {"Print",
              "Yazdır"};
    t[190] = {"Cancel",
              "İptal"};
    t[191] = {"Printer Setup",
              "Yazıcı Ayarları"};
    t[192] = {"Selected Printer: ",
              "Seçilen Yazıcı: "};
    t[193] = {"Portrait (left) - Landscape (right)",
              "Dikey (sol) - Yatay (sağ)"};
    t[194] = {"Calibration",
              "Kalibrasyon"};
    t[195] = {"Calibration parameters saved successfully. Power off device. You can start "
              "calibration of another device.",
              "Kalibrasyon parametreleri başarı ile kalıcı belleğe saklandı. Cihazın "
              "enerjisini kesin. Başka bir cihazın kalibrasyonuna başlayabilirsiniz."};
    // Both halves hold the same two-language text, so either choice of language returns all of it.
    // The leading blank keeps it apart from the text put before it, and 197 is built the same way.
    t[196] = {" dosyası bulunamadı... / file does not exist...",
              " dosyası bulunamadı... / file does not exist..."};
    t[197] = {" dosyası \"salt okunur\". Editör \"salt okunur\" dosyayı açamaz... / File "
              "is \"read only\". You can not open a \"read only\" file with this editor...",
              " dosyası \"salt okunur\". Editör \"salt okunur\" dosyayı açamaz... / File "
              "is \"read only\". You can not open a \"read only\" file with this editor..."};
    // The Turkish half quotes a word. The reference page does not escape that quote, so the cell
    // shows it inside its own enclosing quotes.
    t[198] = {"Ladder Diagram",
              "\"Ladder\" Diyagram"};
    t[199] = {"Start Row:",
              "Başlangıç:"};
    t[200] = {"End Row:",
              "Bitiş:"};
    t[201] = {"Note: You can use 0...9,A,B,C,D,E,F characters in password.",
              "Not: Şifrede 0...9,A,B,C,D,E,F rakam ve harfleri kullanabilirsiniz."};
    // 255 names passwords from the range given here, and 108 and 201 name the same allowed
    // characters.
    t[202] = {"B7D0...B7DF range is reserved for system use at level 3. Select another "
              "password....",
              "B7D0...B7DF aralığı 3. seviyede sistem parametreleri menüleri için "
              "ayrılmıştır. Lütfen başka bir şifre girin...."};
    // Both halves end in a blank that separates the appended value; only the Turkish half also has
    // a colon before it.
    t[203] = {"Device firmware version is ",
              "Cihaz yazılım sürümü: "};
    t[204] = {"Could not find contact...",
              "Kontak bulunamadı..."};
    t[205] = {"Could not find coil...",
              "Çıkış bulunamadı..."};
    t[206] = {"Configuration Flags Power On Values",
              "Konfigürasyon Kontakları Enerjilenme Sonrası Değerleri"};
    t[207] = {"Configuration Flags",
              "Konfigürasyon Kontakları"};
    t[208] = {"Settings for Special Password Flags",
              "Özel Şifre Kontakları için Ayarlar"};
    t[209] = {"Special Password Flags",
              "Özel Şifre Kontakları"};
    t[210] = {"Unknown device type, may be a new device. Use a newer version editor and repeat "
              "the procedure.",
              "Tanımsız cihaz tipi, yeni bir cihaz olabilir. Daha yeni sürümlü bir "
              "editör kullanarak aynı işlemi tekrar deneyin."};
    // Example: with a type T and a version 1.5, 211 and 212 read "Device Type: T, Firmware
    // Version: 1.5" in English.
    t[211] = {"Device Type: ",
              "Cihaz Tipi: "};
    t[212] = {", Firmware Version: ",
              ", Yazılım Sürümü: "};
    t[213] = {"Do you want to Reset (Reboot) device?",
              "Cihazı 'Reset'lemek istiyor musunuz?"};
    t[224] = {"Weekly Alarms",
              "Haftalık Alarmlar"};
    t[226] = {"Program Control Error: Rising Edge option is not valid for this contact type...",
              "Program Kontrol Hatası: Bu kontak için Yükselen Kenar seçeneği tanımlı "
              "degil..."};
    t[227] = {"Program Control Error: Falling Edge option is not valid for this contact type...",
              "Program Kontrol Hatası: Bu kontak için Düşen Kenar seçeneği tanımlı "
              "degil..."};
    t[228] = {"Yearly Alarms",
              "Yıllık Alarmlar"};
    t[230] = {"Year",
              "Yıl"};
    t[231] = {"Month",
              "Ay"};
    t[232] = {"Day",
              "Gün"};
    t[233] = {"Time",
              "Saat"};
    t[234] = {"Real Time Clock",
              "Gerçek Zaman Saati"};
    // The English half ends in a colon and the Turkish half in a semicolon, each followed by a
    // blank, before the list that comes after them.
    t[244] = {"Can not save as Ver 2.2. The following Contact(s)/Coil(s) or feature(s) used in "
              "Ladder Diagram are not defined in Ver 2.2: ",
              "Dosya Ver 2.2 olarak saklanamaz. Ladder diagramda kullanılmış olan şu "
              "Kontak(lar)/Çıkış(lar) veya özellik(ler) Ver 2.2'de tanımlı değil; "};
    // The escaped quotes become plain quotes that name the two answers in each language, Yes/No
    // and Evet/Hayır.
    t[247] = {"Connected device does NOT have Real Time Clock (RTC) hardware. The RTC features "
              "will NOT function after download. Do you want to download? Press \"Yes\" to "
              "start download or \"No\" to cancel.",
              "Veri aktarılan cihazın Gerçek Zaman Saati (RTC) donanımı YOK. Aktarılan "
              "diagramda kullanılmış olan RTC fonksiyonları bu cihazda "
              "çalışmayacaktır. Veri aktarımı yapmak için \"Evet\"e, iptal etmek için "
              "\"Hayır\"a basın."};
    // Starts with a semicolon and a blank, so in both languages it reads after the text put before
    // it.
    t[248] = {"; Analog input(s) have pre-entered NON-ZERO OFFSET value(s) in device memory. "
              "Would you like to reset OFFSET value(s)? Press \"Yes\" to reset or press \"No\" "
              "to keep unchanged.",
              "; Analog giriş(ler) için cihaza daha önceden SIFIRDAN FARKLI OFSET değeri "
              "girilmiş. Bu değer(ler)i sıfırlamak istiyor musunuz? Ofset değer(ler)inin "
              "sıfırlanması için \"Evet\", değişmeden kalması için \"Hayır\"a basın."};
    t[249] = {"Analog OFFSET value(s) will be reset. Press \"Yes\" to confirm.",
              "Analog OFFSET değer(ler)ini SIFIRLAMAK istediğinizden emin misiniz?"};
    t[250] = {"Download fails, cancelled by user. Try again...",
              "Veri aktarımı başarısız, kullanıcı tarafından sonlandırıldı..."};
    t[251] = {"Analog OFFSET value(s) have been reset...",
              "Analog OFFSET değer(ler)i SIFIRLANDI..."};
    t[252] = {"Analog OFFSET value(s) unchanged...",
              "Analog OFFSET değer(ler)i değişmedi..."};
    // Repeats the first two sentences of 247 without its closing question.
    t[253] = {"Connected device does NOT have Real Time Clock (RTC) hardware. The RTC features "
              "will NOT function after download.",
              "Veri aktarılan cihazın Gerçek Zaman Saati (RTC) donanımı YOK. Aktarılan "
              "diagramda kullanılmış olan RTC fonksiyonları bu cihazda çalışmayacaktır."};
    t[254] = {"Older version work file has been converted to current version...",
              "Eski sürüm çalışma dosyası kullanmakta olduğunuz sürüme uygun olarak "
              "güncellendi..."};
    t[255] = {"Level 3 Reserved Passwords; B7D0: Displays Device Firmware/Revision Info, B7D1: "
              "Date/Time Entry, B7D8: RTCWA Entry, B7D9: RTCYA Entry.",
              "Seviye 3 Özel Şifreleri; B7D0: Cihaz Sürüm/Revisyon bilgisi, B7D1: "
              "Tarih/Saat giriş, B7D8: RTCWA giriş, B7D9: RTCYA giriş."};
    // 256 and 258 open with a blank, and 257 is a comma and a word with blanks on both sides. Each
    // of them therefore keeps its separation from the text it is joined to.
    t[256] = {" in Menu Designer",
              " Menü Tasarımında"};
    t[257] = {", and ",
              ", ve "};
    t[258] = {" in Runtime Screens",
              " Güncel Ekranlarda"};

    // The finished array initialises kMessages, which is constexpr and so never changes
    // afterwards.
    return t;
}();
// clang-format on

} // namespace

// Any number outside 0 to kMessageCount - 1, such as -1 or kMessageCount itself, gives the empty
// view instead of reading past the table.
std::string_view MessageText(int number, bool english)
{
    if (number < 0 || number >= kMessageCount) {
        return {};
    }
    // After the check the number is never negative, so the conversion to std::size_t never wraps.
    return kMessages[std::size_t(number)].in(english);
}

// The id goes through MessageNumber and then the same range check, so an id whose number has no
// table entry gives the empty text.
std::string_view MessageText(MessageId id, bool english)
{
    return MessageText(MessageNumber(id), english);
}

} // namespace ziru
