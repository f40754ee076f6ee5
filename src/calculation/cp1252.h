#pragma once

#include <string>
#include <string_view>

namespace kolmatra {

// Windows-1252 <-> UTF-8. The five bytes that Windows-1252 leaves undefined
// map to the C1 code points of the same value, so every byte round-trips.
std::string cp1252_a_utf8(std::string_view bytes);

// Characters without a Windows-1252 byte become '?'.
std::string utf8_a_cp1252(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text.
std::size_t longitud_utf8(std::string_view utf8);

// The first `n` characters of a UTF-8 text.
std::string_view prefijo_utf8(std::string_view utf8, std::size_t n);

}  // namespace kolmatra
