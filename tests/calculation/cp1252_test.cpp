#include "calculation/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace kolmatra {
namespace {

// The block where Windows-1252 differs from Latin-1, byte 0x80 onwards, as
// the code page's own chart gives it; the five bytes it leaves undefined are
// their C1 code points. Then 0xA0, the no-break space.
const char* const caracteres_80[] = {"€", "\u0081", "‚",      "ƒ", "„",      "…",     "†",      "‡",      "ˆ",
                                     "‰", "Š",      "‹",      "Œ", "\u008D", "Ž",     "\u008F", "\u0090", "‘",
                                     "’", "“",      "”",      "•", "–",      "—",     "˜",      "™",      "š",
                                     "›", "œ",      "\u009D", "ž", "Ÿ",      "\u00A0"};

TEST(cp1252, cada_byte_de_0x80_a_0xa0_en_los_dos_sentidos) {
  static_assert(std::size(caracteres_80) == 0xA1 - 0x80);
  for (unsigned byte = 0x80; byte <= 0xA0; ++byte) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
    const std::string uno(1, static_cast<char>(byte));
    const std::string caracter = caracteres_80[byte - 0x80];
    EXPECT_EQ(cp1252_a_utf8(uno), caracter);
    EXPECT_EQ(utf8_a_cp1252(caracter), uno);
    // Amid other text, so a byte never takes its neighbour with it.
    EXPECT_EQ(cp1252_a_utf8("a" + uno + "b"), "a" + caracter + "b");
    EXPECT_EQ(utf8_a_cp1252("a" + caracter + "b"), "a" + uno + "b");
  }
}

}  // namespace
}  // namespace kolmatra
