/*
 * Drives the started shell program through its File menu for project-file tests. Dialogs and
 * questions are answered from the services queues: a queued file name for Save As, a queued answer
 * for New. Files are written and read in a QTemporaryDir, which by default removes its folder when
 * the fixture ends. Static accessors return each input window's single instance.
 */
#pragma once
// The started program with File > Open, Save and Save As, files in a temporary folder.
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "app/ShellFixture.h"
#include "app/frmSiteID.h"
#include "platform/FlexGrid.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmXSectionData.h"

class ProjectFileTest : public ShellTest {
 protected:
  std::string PathOf(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

  static std::string ReadBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    // A file that cannot be opened gives "<missing>" rather than an empty string, so it never
    // equals an empty file.
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
  }
  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = PathOf(name);
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }

  // File > Save As with the name typed into the dialog.
  void SaveAs(const std::string& path) {
    // Queued before the menu fires, so the Save As dialog takes this name.
    services.fileNames.push_back(path);
    main->mnuFileSaveAs->trigger();
  }
  void Save() { main->mnuFileSave->trigger(); }
  // File > Open choosing path (then cancelling should the dialog come again).
  void Open(const std::string& path) {
    OpenFromFileMenu(*main, services, path);
    // Names left unused are dropped, so a later dialog cannot take a stale one.
    services.fileNames.clear();
  }
  void New() {
    // New asks a question before clearing; the Yes is queued for it.
    services.answers.push_back(MsgResult::Yes);
    main->mnuFileNew->trigger();
  }
  std::string Caption() const { return main->windowTitle().toStdString(); }

  static frmSiteID& Site() { return *frmSiteID::Instance(); }
  static frmXSectionData& Valley() { return *frmXSectionData::Instance(); }
  static frmBridgeXSection& Bridge() { return *frmBridgeXSection::Instance(); }
  static frmBridgeRiverValley& Brv() { return *frmBridgeRiverValley::Instance(); }
  static frmPiers& Piers() { return *frmPiers::Instance(); }
  static frmOverFlowProfile& Road() { return *frmOverFlowProfile::Instance(); }

  QTemporaryDir dir;
};

inline const std::string kProjectHeader =
    "\"KVRAZELOBRIDGEHYDRAULICSSOFTWAREKVRA\"\r\n\"ENGLISHUNITS\"\r\n\"VERSION\",\"2.00\"\r\n";
