// Number texts, the Windows-1252 codec and the memory grid on any bytes.
#include <algorithm>
#include <string>

#include "FuzzInput.h"
#include "runtime/Cp1252.h"
#include "runtime/TextGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Input in(data, size);
  fuzz::Run([&] {
    // Whatever reads as a number is finite.
    if (const auto v = rt::ParseNumber(bytes)) fuzz::Finite(*v, "ParseNumber");
    // Every finite double written in the general and fixed forms reads back.
    const double v = in.Number();
    const auto general = rt::ParseNumber(rt::FormatGeneral(v));
    if (!general) fuzz::Fault("FormatGeneral does not read back", v);
    if (v != 0 && std::fabs(*general / v - 1) > 1e-14) fuzz::Fault("FormatGeneral reads back another value", v);
    if (std::fabs(v) < 1e30 && !rt::ParseNumber(rt::FormatFixed(v, in.Byte() % 9, in.Byte() % 2)))
      fuzz::Fault("FormatFixed does not read back", v);
    // The codec: every byte survives the way out and back; broken UTF-8 never
    // becomes a NUL that was not there.
    if (rt::Utf8ToCp1252(rt::Cp1252ToUtf8(bytes)) != bytes) fuzz::Fault("Windows-1252 round trip");
    const std::string out = rt::Utf8ToCp1252(bytes);
    if (out.size() > bytes.size()) fuzz::Fault("Utf8ToCp1252 grew");
    if (std::count(out.begin(), out.end(), '\0') > std::count(bytes.begin(), bytes.end(), '\0'))
      fuzz::Fault("Utf8ToCp1252 made a NUL");
    // The grid refuses sizes it can not hold.
    rt::MemoryGrid g(2, 2);
    long rows = 0, cols = 0;
    std::memcpy(&rows, data + 0, std::min<size_t>(size, sizeof rows));
    if (size > 8) std::memcpy(&cols, data + 8, std::min<size_t>(size - 8, sizeof cols));
    if ((rows > 0 && rows < 256 && cols > 0 && cols < 256) || rows < 0 || cols < 0 ||
        (rows > 0 && cols > 0 && static_cast<unsigned long>(rows) > ~0UL / static_cast<unsigned long>(cols))) {
      g.Resize(rows, cols);
      if (rows > 0 && cols > 0) g.setTextMatrix(rows - 1, cols - 1, "x");
    }
  });
  return 0;
}
