#pragma once

#include <vector>

namespace kolmatra::prueba {

// The installation systems each installation type permits, and the variants
// of each system for a type ({} = the system has no variant): the table the
// accepted-cable lookup and the engine sweep are checked against.
inline std::vector<int> sistemas_permitidos(int tipo) {
  switch (tipo) {
    case 1: case 3: return {20, 25};
    case 2: return {16, 20, 21, 22, 23};
    case 4: return {16, 21};
    case 5: case 6: return {16, 22};
    case 7: return {16, 19, 20, 21, 22, 23, 25, 26, 27};
    case 8: return {16};
    case 9: return {16, 20, 22, 23};
    case 10: return {16, 19, 20, 21, 22, 23, 24};
    case 11: return {17, 18, 20, 22};
    case 12: case 13: return {17, 18};
    case 14: return {16, 20};
    case 15: return {16, 19, 20};
  }
  return {};
}

inline std::vector<int> variantes_permitidas(int sistema, int tipo) {
  switch (sistema) {
    case 16:
      if (tipo == 2) return {30, 31, 32};
      if (tipo == 4) return {31};
      if (tipo == 8) return {28, 29, 30};
      if (tipo == 9) return {28, 29, 30, 32};
      return {28, 29, 30, 31, 32};
    case 17: return {28, 29, 30, 32};
    case 19: return {33, 34};
    case 20: return tipo == 2 ? std::vector<int>{41} : std::vector<int>{41, 42};
    case 22: return {35, 36};
    case 23: return {37, 38, 43};
    case 24: return {39, 40};
  }
  return {};  // 18, 21, 25, 26, 27: no variant
}

}  // namespace kolmatra::prueba
