// The printed calculation details of both scour windows run onto a second
// page; that page, read back alone, carries the return periods and design
// discharges over its columns, as the window keeps them in view.
#include <QProcess>
#include <QTemporaryDir>

#include "ScourFixture.h"

namespace {

QString PageText(const QString& pdf, int page) {
  QProcess p;
  p.start("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

class ScourDetailsPagesTest : public ScourTest {};

TEST_F(ScourDetailsPagesTest, EveryDetailsPageCarriesTheReturnPeriodsAndDischarges) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  TypeCrossing();
  AddTwoPiers();
  TypeLeftRoad();
  TypeRightRoad();
  for (frmScour* w : std::vector<frmScour*>{scour, scourOT}) {
    SCOPED_TRACE(w->Twin().objectName);
    TypeThreeQs(w);
    Click(w->cmdComputeBackwaters);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
    const QString pdf = tmp.path() + "/" + w->Twin().objectName + ".pdf";
    services.fileNames.push_back(pdf.toStdString());
    w->SendToPrinter(2);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();

    const QString first = PageText(pdf, 1), second = PageText(pdf, 2);
    ASSERT_FALSE(second.isEmpty()) << "the details fill more than one page";
    EXPECT_TRUE(first.contains("Calculation Details Return Period 10 50 100 Design Q 150 2,500 12,346"))
        << first.toStdString();
    // Page 2 opens with the two rows, then goes on where page 1 stopped.
    EXPECT_TRUE(second.startsWith("Return Period 10 50 100 Design Q 150 2,500 12,346 ")) << second.toStdString();
    const QString firstLabelOnPage2 = second.section(' ', 10, 10);
    EXPECT_FALSE(first.contains(firstLabelOnPage2 + " ")) << firstLabelOnPage2.toStdString() << " printed twice";
    EXPECT_EQ(second.count("Return Period"), 1);
  }
}

}  // namespace
