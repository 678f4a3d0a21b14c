#pragma once
// What every fuzz target of the core shares: typed values drawn from the
// fuzzer's bytes, and the one rule each command must keep on any input: a
// refusal has a message, otherwise every result is finite or the command
// raises RuntimeFailure (with its description). Anything else aborts.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <string>

#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace fuzz {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  bool Empty() const { return p_ == end_; }
  uint8_t Byte() { return p_ == end_ ? 0 : *p_++; }
  int16_t Short() { return static_cast<int16_t>(Byte() | (Byte() << 8)); }
  // Mostly values of ordinary size, sometimes any finite double.
  double Number() {
    switch (Byte() % 5) {
      case 0: return Byte() - 64.0;
      case 1: return Short() / 10.0;
      case 2: return Short() * std::pow(10.0, static_cast<int>(Byte() % 64) - 32);
      case 3: {
        double v = 0;
        uint8_t b[8];
        for (auto& x : b) x = Byte();
        std::memcpy(&v, b, 8);
        return std::isfinite(v) ? v : 0;
      }
      default: return Byte();
    }
  }
  double Positive() { return std::fabs(Number()); }
  // A number as a window would hand it over, or now and then any characters.
  std::string Text() {
    if (Byte() % 8 == 0) {
      std::string s;
      for (int n = Byte() % 12; n > 0; --n) s += static_cast<char>(Byte());
      return s;
    }
    return rt::FormatGeneral(Number());
  }
  // One of the given texts, or Text().
  std::string Pick(std::initializer_list<const char*> texts) {
    const size_t k = Byte() % (texts.size() + 1);
    if (k == texts.size()) return Text();
    return *(texts.begin() + k);
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

[[noreturn]] inline void Fault(const char* what, double v = 0) {
  std::fprintf(stderr, "fuzz fault: %s (%.17g)\n", what, v);
  std::abort();
}

inline void Finite(double v, const char* what) {
  if (!std::isfinite(v)) Fault(what, v);
}

// A check's refusal must say why.
inline bool Refused(bool error, const std::string& msg) {
  if (error && msg.empty()) Fault("a refusal without a message");
  return error;
}

// Runs one command: a RuntimeFailure ends it (with a description); message
// boxes go nowhere.
template <class F>
void Run(F&& command) {
  struct Quiet : rt::Notifier {
    void ShowMessage(const std::string&, const std::string&) override {}
  };
  static Quiet quiet;
  rt::ScopedNotifier scope(quiet);
  try {
    command();
  } catch (const rt::RuntimeFailure& f) {
    if (f.description.empty()) Fault("a failure without a description", f.number);
  }
}

}  // namespace fuzz
