// Printing and exporting the scour results: the two shared menus, one print
// job per ticked group read back from the PDF printer, and the
// comma-delimited export.
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "ScourFixture.h"
#include "app/Modal.h"
#include "model/modSiteID.h"
#include "platform/AtomicFile.h"
#include "support/FileSizeLimit.h"
#include "platform/TabControl.h"
#include "windows/scour/frmScourExportMenu.h"
#include "windows/scour/frmScourPrintMenu.h"

namespace {

class ScourOutputTest : public ScourTest {
 protected:
  void SetUp() override {
    ScourTest::SetUp();
    ASSERT_TRUE(tmp.isValid());
    modSiteID::SetSource([] {
      modSiteID::SiteIDValues v;
      v.date = rt::Date{2024, 6, 15};
      v.county = "Polk, é";
      v.texts[modSiteID::kProjectNumber] = "  P-12 ";
      v.texts[modSiteID::kOver] = "Elk Creek";
      return v;
    });
  }
  void TearDown() override {
    modSiteID::SetSource({});
    ScourTest::TearDown();
  }
  void Compute(frmScour* w = nullptr) {
    if (!w) w = scour;
    TypeCrossing();
    AddTwoPiers();
    TypeLeftRoad();
    TypeDesignQs(w, {{"10", "150"}, {"100", "12500"}});
    Click(w->cmdComputeBackwaters);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
  }
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // A runner that ticks the menu's boxes as given, presses its go button and
  // then, if the menu is still open, CANCEL.
  static app::ModalRunner Tick(std::vector<bool> ticks) {
    return [ticks](QDialog& d) {
      auto& menu = dynamic_cast<ScourResultsMenu&>(d);
      for (int k = 0; k < 3; ++k) menu.chkScourPrintItem[k]->setChecked(ticks[static_cast<size_t>(k)]);
      d.show();
      QTest::mouseClick(menu.cmdPrint, Qt::LeftButton);
      if (d.isVisible()) QTest::mouseClick(menu.cmdCancel, Qt::LeftButton);
    };
  }
  QString Pdf(const char* name) {
    const QString path = tmp.path() + "/" + name + ".pdf";
    services.fileNames.push_back(path.toStdString());
    return path;
  }
  static QString PdfText(const QString& file) {
    QProcess p;
    p.start("pdftotext", {"-layout", file, "-"});
    p.waitForFinished(30000);
    // The PDF's "ffi" ligature read back as its three letters.
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0xFB03), "ffi").simplified();
  }

  QTemporaryDir tmp;
};

TEST_F(ScourOutputTest, PrintWithNothingTickedKeepsTheMenuOpen) {
  bool openAfter = false;
  app::ScopedModalRunner runner([&](QDialog& d) {
    auto& menu = dynamic_cast<ScourResultsMenu&>(d);
    d.show();
    QTest::mouseClick(menu.cmdPrint, Qt::LeftButton);
    openAfter = d.isVisible();
    d.hide();
  });
  Click(scour->cmdSendToPrinter);
  EXPECT_TRUE(openAfter);
  EXPECT_EQ(LastMessage(), "No results have been selected.");
  EXPECT_TRUE(services.dialogs.empty());
  EXPECT_EQ(frmScourPrintMenu::Instance()->windowTitle(), "Scour Results Print Menu");
  EXPECT_EQ(frmScourPrintMenu::Instance()->CalledFrom(), 1);
}

TEST_F(ScourOutputTest, EachTickedGroupIsOneJob) {
  Compute();
  {
    app::ScopedModalRunner runner(Tick({false, false, true}));
    const QString coeffs = Pdf("coefficients");
    Click(scour->cmdSendToPrinter);
    const QString text = PdfText(coeffs);
    EXPECT_TRUE(text.startsWith("SCOUR (NO Overtopping) 6/15/2024, P-12, Polk, é, Elk Creek")) << text.toStdString();
    // No cell is cut on paper.
    EXPECT_TRUE(text.contains("Bridge and Pier Coefficients Froehlich & HIRE K1 Theta K2 Left Abutment"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Pier-2 Station:60.00"));
    EXPECT_EQ(services.dialogs.size(), 1u);
  }
  services.dialogs.clear();
  {
    app::ScopedModalRunner runner(Tick({true, true, true}));
    const QString estimates = Pdf("estimates"), details = Pdf("details"), coeffs = Pdf("coefficients2");
    Click(scour->cmdSendToPrinter);
    EXPECT_EQ(services.dialogs.size(), 3u);
    const QString first = PdfText(estimates);
    EXPECT_TRUE(first.contains("Estimated Scour Depths (ft)")) << first.toStdString();
    EXPECT_TRUE(first.contains("Piers_Angle of Attack %")) << first.toStdString();
    EXPECT_TRUE(first.contains("12,500"));
    EXPECT_TRUE(PdfText(details).contains("Calculation Details"));
    EXPECT_TRUE(PdfText(details).contains("HIRE_RA_L_to_y_ratio"));
    EXPECT_TRUE(PdfText(coeffs).startsWith("SCOUR (NO Overtopping)"));
  }
  // The ticks stay for the next opening.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(frmScourPrintMenu::Instance()->chkScourPrintItem[k]->isChecked());
  ExpectPointerNormal(scour);
}

TEST_F(ScourOutputTest, UncomputedGridsPrintTheirLabels) {
  app::ScopedModalRunner runner(Tick({false, true, false}));
  const QString details = Pdf("details");
  Click(scour->cmdSendToPrinter);
  const QString text = PdfText(details);
  EXPECT_TRUE(text.contains("Calculation Details Return Period Design Q Bridge Q: Q2 Valley Stage"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("Live-Bed or Clear-Water Calc.")) << text.toStdString();
}

TEST_F(ScourOutputTest, APrinterFailureEndsTheRunWithTheErrorBox) {
  for (frmScour* w : std::vector<frmScour*>{scour, scourOT}) {
    SCOPED_TRACE(w->Twin().objectName);
    services.messages.clear();
    services.dialogs.clear();
    app::ScopedModalRunner runner(Tick({true, true, true}));
    // A PDF file that cannot be written: the job is abandoned, no further group prints.
    services.fileNames.push_back(tmp.path().toStdString() + "/no such folder/estimates.pdf");
    Click(w->cmdSendToPrinter);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages.back().title, "ERROR");
    EXPECT_EQ(services.dialogs.size(), 1u);
    EXPECT_FALSE(frmScourPrintMenu::Instance()->isVisible());
    ExpectPointerNormal(w);
  }
}

TEST_F(ScourOutputTest, TheTwinPrintsUnderItsOwnTitleWithTheTicksSetFromTheScourWindow) {
  Compute(scourOT);
  {
    // Ticked from the scour window, then cancelled.
    app::ScopedModalRunner runner([](QDialog& d) {
      auto& menu = dynamic_cast<ScourResultsMenu&>(d);
      for (QCheckBox* box : menu.chkScourPrintItem) box->setChecked(true);
      d.show();
      QTest::mouseClick(menu.cmdCancel, Qt::LeftButton);
    });
    Click(scour->cmdSendToPrinter);
  }
  EXPECT_TRUE(services.dialogs.empty());
  std::vector<bool> ticked;
  app::ScopedModalRunner runner([&](QDialog& d) {
    auto& menu = dynamic_cast<ScourResultsMenu&>(d);
    for (QCheckBox* box : menu.chkScourPrintItem) ticked.push_back(box->isChecked());
    d.show();
    QTest::mouseClick(menu.cmdPrint, Qt::LeftButton);
  });
  const QString estimates = Pdf("ot estimates"), details = Pdf("ot details"), coeffs = Pdf("ot coefficients");
  ASSERT_TRUE(scourOT->cmdSendToPrinter->isEnabled());
  Click(scourOT->cmdSendToPrinter);
  EXPECT_EQ(ticked, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(frmScourPrintMenu::Instance()->CalledFrom(), 2);
  EXPECT_EQ(services.dialogs.size(), 3u);
  for (const QString& pdf : {estimates, details, coeffs}) {
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.startsWith("SCOUR (WITH Overtopping) 6/15/2024, P-12, Polk, é, Elk Creek")) << text.toStdString();
  }
  EXPECT_TRUE(PdfText(estimates).contains("Estimated Scour Depths (ft)"));
  EXPECT_TRUE(PdfText(details).contains("Calculation Details"));
  EXPECT_TRUE(PdfText(details).contains("Q_Overtop_Right"));
  EXPECT_TRUE(PdfText(coeffs).contains("Bridge and Pier Coefficients"));
  EXPECT_EQ(scourOT->SSTab1->Tab(), 0) << "the grids print from where they stand; no tab is switched";
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
}

TEST_F(ScourOutputTest, ExportLinesFollowTheMask) {
  Compute();
  const std::vector<std::string> all = scour->ExportLines(7);
  ASSERT_GE(all.size(), 4u);
  EXPECT_EQ(all[0], "SCOUR - NO Overtopping");
  EXPECT_EQ(all[1], "6/15/2024 P-12 Polk é Elk Creek");
  EXPECT_EQ(all[2], "Type, Soil Class, D50(in), D95(in), Active Flow %, Piers_Angle of Attack %");
  EXPECT_EQ(all[3], "Live-Bed, , , , 75, 0");
  EXPECT_EQ(all[4], "Esimated Scour Depth (ft)");
  EXPECT_EQ(all[5], "Return Period,10,100,,,,,,");
  EXPECT_EQ(all[6], "Design Q (cfs),150,12500,,,,,,");
  const std::vector<std::string> details = scour->ExportLines(2);
  EXPECT_EQ(details[2], "Calculation Details");
  EXPECT_EQ(details.size(), 3u + 67u);
  const std::vector<std::string> coeffs = scour->ExportLines(4);
  EXPECT_EQ(coeffs[2], "Bridge and Pier Coefficients,,,");
  EXPECT_EQ(coeffs.size(), 2u + 17u);
  // Uncomputed, the twin writes its labels: the two header lines, then the coefficient rows directly.
  const std::vector<std::string> twin = scourOT->ExportLines(4);
  EXPECT_EQ(twin, (std::vector<std::string>{"SCOUR - WITH Overtopping", "6/15/2024 P-12 Polk é Elk Creek",
                                            "Bridge and Pier Coefficients,,,", "Froehlich & HIRE,K1,Theta,K2",
                                            "Left Abutment,,,", "Right Abutment,,,", "Pier Coefficients,,,"}));
}

TEST_F(ScourOutputTest, DefaultExportNames) {
  EXPECT_EQ(scour->DefaultExportName(), "P-12 Scour");
  EXPECT_EQ(scourOT->DefaultExportName(), "P-12 Scour_OT");
  modSiteID::SetSource([] {
    modSiteID::SiteIDValues v;
    v.texts[modSiteID::kProjectNumber] = "   ";
    return v;
  });
  EXPECT_EQ(scour->DefaultExportName(), "");
  EXPECT_EQ(scourOT->DefaultExportName(), "");
}

// Both twins' exports of every group, through the menu and the save dialog,
// equal committed files byte for byte: Windows-1252 ("é" is byte E9), CR LF
// after every line, the site line and the grouped discharges without commas.
TEST_F(ScourOutputTest, ExportOfEveryGroupEqualsTheReferenceFile) {
  struct Case {
    frmScour* w;
    const char* reference;
    const char* defaultName;
  };
  for (const Case& c : {Case{scour, "scour_export_all.txt", "P-12 Scour"},
                        Case{scourOT, "scour_ot_export_all.txt", "P-12 Scour_OT"}}) {
    SCOPED_TRACE(c.reference);
    Compute(c.w);
    services.dialogs.clear();
    // Typed without an extension: written under that very name.
    const QString target = tmp.path() + "/" + c.defaultName;
    services.fileNames.push_back(target.toStdString());
    app::ScopedModalRunner runner(Tick({true, true, true}));
    ASSERT_TRUE(c.w->cmdExportData->isEnabled());
    Click(c.w->cmdExportData);
    EXPECT_TRUE(services.messages.empty()) << LastMessage();
    EXPECT_EQ(frmScourExportMenu::Instance()->CalledFrom(), c.w->Twin().menuCode);
    EXPECT_FALSE(frmScourExportMenu::Instance()->isVisible());
    ASSERT_EQ(services.dialogs.size(), 1u);
    const FileDialogRequest& r = services.dialogs[0].request;
    EXPECT_TRUE(services.dialogs[0].save);
    EXPECT_EQ(r.fileName, c.defaultName);
    EXPECT_EQ(r.filter, "Export to text(*.txt)|*.txt|All Files(*.*)|*.*");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(r.defaultExt, "");
    const QByteArray expected = Bytes(QString(ZBB_SOURCE_DIR) + "/tests/windows_scour/data/" + c.reference);
    EXPECT_EQ(Bytes(target), expected) << Bytes(target).toStdString();
    ResetInputWindows();
    roads->ClearTheData();
    modPiers::CreatePiers();
  }
}

// A disk that fills while the export is written, early in the file or in its
// last bytes (which wait in the write buffer until the file is complete):
// nothing is written, the earlier file stays byte for byte and the box names
// the file and the system's reason.
TEST_F(ScourOutputTest, ExportFailureNamesTheFileAndKeepsTheEarlierOne) {
  Compute(scourOT);
  const QString whole = tmp.path() + "/whole.txt";
  services.fileNames.push_back(whole.toStdString());
  {
    app::ScopedModalRunner runner(Tick({true, false, true}));
    Click(scourOT->cmdExportData);
  }
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  const qint64 size = Bytes(whole).size();
  ASSERT_GT(size, 100);
  ASSERT_TRUE(QFile::remove(whole));

  const QString target = tmp.path() + "/earlier.txt";
  {
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("an earlier export\r\n");
  }
  for (const qint64 limit : {qint64{40}, size - 10}) {
    SCOPED_TRACE(limit);
    services.messages.clear();
    services.fileNames.push_back(target.toStdString());
    app::ScopedModalRunner runner(Tick({true, false, true}));
    {
      ScopedFileSizeLimit disk(static_cast<rlim_t>(limit));
      Click(scourOT->cmdExportData);
    }
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "ERROR");
    EXPECT_EQ(services.messages[0].text,
              "Error Number: 75, Path/File access error: " + target.toStdString() + " (File too large)");
    EXPECT_EQ(Bytes(target), QByteArray("an earlier export\r\n"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.txt"});
    EXPECT_FALSE(frmScourExportMenu::Instance()->isVisible());
    ExpectPointerNormal(scourOT);
  }

  // A cancelled save dialog writes nothing and says nothing.
  services.messages.clear();
  {
    app::ScopedModalRunner runner(Tick({true, false, true}));
    Click(scourOT->cmdExportData);
  }
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"earlier.txt"});
}

// A name typed with a stray blank means the trimmed file; when that file
// exists, the dialog (which looked at the untrimmed name) never asked about
// it, so the export asks before replacing it. No writes nothing.
TEST_F(ScourOutputTest, ExportAsksBeforeReplacingAFileTheDialogDidNotNameTheSame) {
  Compute(scour);
  const QString victim = tmp.path() + "/victim.txt";
  {
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kept\r\n");
  }
  app::ScopedModalRunner runner(Tick({true, false, false}));
  for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    services.messages.clear();
    services.answers = {answer};
    services.fileNames.push_back(victim.toStdString() + " ");
    Click(scour->cmdExportData);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "victim.txt already exists.\nDo you want to replace it?");
    EXPECT_EQ(services.messages[0].title, "Confirm Save As");
    EXPECT_EQ(services.messages[0].buttons, MsgButtons::YesNo);
    if (answer == MsgResult::No) EXPECT_EQ(Bytes(victim), QByteArray("kept\r\n"));
    else EXPECT_TRUE(Bytes(victim).startsWith("SCOUR")) << Bytes(victim).left(40).toStdString();
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"victim.txt"});
  }
  // A new name with a stray blank is simply the trimmed name: nothing to ask.
  services.messages.clear();
  services.fileNames.push_back((tmp.path() + "/fresh.txt  ").toStdString());
  Click(scour->cmdExportData);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_TRUE(QFile::exists(tmp.path() + "/fresh.txt"));
}

}  // namespace
