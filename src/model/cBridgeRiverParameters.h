#pragma once
// The angle between bridge and river, as typed and checked.
#include <string>

class cBridgeRiverParameters {
 public:
  const std::string& BridgeRiverAngleDeg() const { return sAngle_; }
  // Stores the text without its surrounding blanks.
  void setBridgeRiverAngleDeg(const std::string& vNewValue);
  // True on error; ErrMsg is emptied first, then holds the broken rule's message.
  bool DataCheck(std::string& ErrMsg);
  double BridgeRiverAngleRad() const { return angleRad_; }
  bool AbutRiverAlign() const { return abutRiverAlign_; }
  void setAbutRiverAlign(bool v) { abutRiverAlign_ = v; }

 private:
  std::string sAngle_;
  double angleDeg_ = 0, angleRad_ = 0;
  bool abutRiverAlign_ = true;
};
