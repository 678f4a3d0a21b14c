// The floodway engine in both modes.
#include "FuzzSections.h"
#include "compute/cFloodway.h"

// Builds a valley section from the input and, when one comes out, runs the floodway engine with
// one to three design flows, a target rise of 0.5 or 1, and either computation option.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  fuzz::Run([&] {
    auto xs = fuzz::Valley(in);
    if (!xs) return;
    cFloodway fw;
    fw.setValleyXSection(xs.get());
    for (int n = 1 + in.Byte() % 3; n > 0; --n) fw.AddDesignQ("100", in.Positive());
    fw.setTargetRise(in.Pick({"0.5", "1"}));
    fw.setCompOption(in.Byte() % 2);
    // Half the time each station lies a positive distance outside its bank station, written as a
    // number; otherwise it is arbitrary text.
    fw.setUserLeftEncroachmentStation(in.Byte() % 2 ? rt::FormatGeneral(xs->LOBStation() - in.Positive()) : in.Text());
    fw.setUserRightEncroachmentStation(in.Byte() % 2 ? rt::FormatGeneral(xs->ROBStation() + in.Positive()) : in.Text());
    std::string msg;
    // Refused data ends the case before ComputeFloodWays runs.
    if (fuzz::Refused(fw.DataCheck(msg), msg)) return;
    fw.ComputeFloodWays();
    // Results are indexed from 1 to NumFWs, and every listed value of each must be finite.
    for (long i = 1; i <= fw.NumFWs(); ++i) {
      const double all[] = {fw.FW_ValleyStage(i), fw.FW_ValleyStageP1(i), fw.FW_QL(i), fw.FW_QCH(i), fw.FW_QR(i),
                            fw.FW_QLNew(i), fw.FW_QRNew(i), fw.FW_QLNewCalc(i), fw.FW_QRNewCalc(i),
                            fw.FW_LeftEncroachmentStation(i), fw.FW_RightEncroachmentStation(i),
                            fw.FW_LeftFloodwayWidth(i), fw.FW_RightFloodwayWidth(i), fw.FW_QLNewOBPer(i),
                            fw.FW_QRNewOBPer(i), fw.FW_WSRise(i)};
      for (double v : all) fuzz::Finite(v, "floodway result");
    }
  });
  return 0;
}
