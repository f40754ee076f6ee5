/*
 * Converts text between Windows-1252 and UTF-8 and measures or cuts UTF-8 by characters. Both
 * directions share one table for the bytes 0x80 to 0x9F. Everything that reads UTF-8 steps through
 * leer_utf8(), so counting, cutting and converting agree on where a character ends, even in
 * malformed text.
 */
#include "cp1252.h"

#include <array>
#include <cstdint>

namespace kolmatra {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest match Latin-1.
constexpr std::array<char32_t, 32> bloque_80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte tells the length and each later byte carries six bits: U+00F1 becomes C3 B1 and
// U+20AC becomes E2 82 AC.
void anadir_utf8(std::string& salida, char32_t cp) {
  if (cp < 0x80) {
    salida += static_cast<char>(cp);
  } else if (cp < 0x800) {
    salida += static_cast<char>(0xC0 | (cp >> 6));
    salida += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    salida += static_cast<char>(0xE0 | (cp >> 12));
    salida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    salida += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    salida += static_cast<char>(0xF0 | (cp >> 18));
    salida += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    salida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    salida += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one code point at `i`, advancing it; a malformed sequence yields
// U+FFFD and consumes one byte.
char32_t leer_utf8(std::string_view texto, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(texto[i]);
  std::size_t largo = 1;
  char32_t cp = b0;
  if (b0 >= 0xF0 && b0 < 0xF8) {
    largo = 4;
    cp = b0 & 0x07;
  } else if (b0 >= 0xE0) {
    largo = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xC0) {
    largo = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0x80) {
    // A continuation byte with no lead byte before it.
    ++i;
    return 0xFFFD;
  }
  if (largo > 1) {
    // Bytes from 0xF8 up took the three-byte branch above and are turned away here. The length
    // test keeps the loop below from reading past the end.
    if (b0 >= 0xF8 || i + largo > texto.size()) {
      ++i;
      return 0xFFFD;
    }
    for (std::size_t k = 1; k < largo; ++k) {
      const auto b = static_cast<unsigned char>(texto[i + k]);
      if ((b & 0xC0) != 0x80) {
        ++i;
        return 0xFFFD;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
  }
  i += largo;
  return cp;
}

}  // namespace

std::string cp1252_a_utf8(std::string_view bytes) {
  std::string salida;
  salida.reserve(bytes.size());
  for (const char c : bytes) {
    // char may be signed; without the cast, bytes from 0x80 up would be negative and miss the
    // table.
    const auto b = static_cast<unsigned char>(c);
    const char32_t cp = (b >= 0x80 && b < 0xA0) ? bloque_80[b - 0x80] : b;
    anadir_utf8(salida, cp);
  }
  return salida;
}

std::string utf8_a_cp1252(std::string_view utf8) {
  std::string salida;
  salida.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = leer_utf8(utf8, i);
    // These ranges have the same value in both encodings. The rest is searched in the table:
    // U+2122 stands at index 25 and gives byte 0x99, while U+0085 is not there and gives '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      salida += static_cast<char>(cp);
      continue;
    }
    char byte = '?';
    for (std::size_t k = 0; k < bloque_80.size(); ++k) {
      if (bloque_80[k] == cp) {
        byte = static_cast<char>(0x80 + k);
        break;
      }
    }
    salida += byte;
  }
  return salida;
}

// Each malformed byte counts as one character, just as prefijo_utf8() counts it.
std::size_t longitud_utf8(std::string_view utf8) {
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    leer_utf8(utf8, i);
    ++n;
  }
  return n;
}

// Cuts between characters, and returns the whole text if it has n or fewer. The result is a view
// into the argument's storage and must not outlive it.
std::string_view prefijo_utf8(std::string_view utf8, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < utf8.size(); ++k) leer_utf8(utf8, i);
  return utf8.substr(0, i);
}

}  // namespace kolmatra
