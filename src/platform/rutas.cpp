/*
 * Finds files whose stored names may differ from the disk in letter case or separator.
 * resolver_ruta walks a relative path one folder at a time, and ruta_guardada uses it as a
 * fallback for a saved path that no longer leads to a file. Text is UTF-8 throughout.
 */
#include "platform/rutas.h"

#include <system_error>
#include <vector>

namespace kolmatra {

namespace {

// Folds ASCII letters only, so "Ñ" and "ñ" still count as different.
char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool iguales_sin_caja(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (minuscula(a[i]) != minuscula(b[i])) return false;
  }
  return true;
}

std::vector<std::string> componentes(const std::string& relativa) {
  std::vector<std::string> partes;
  std::string actual;
  for (char c : relativa) {
    if (c == '/' || c == '\\') {
      // Empty pieces are dropped, so leading, doubled and trailing separators have no effect.
      if (!actual.empty()) partes.push_back(actual);
      actual.clear();
    } else {
      actual += c;
    }
  }
  if (!actual.empty()) partes.push_back(actual);
  return partes;
}

}  // namespace

std::filesystem::path ruta_utf8(const std::string& texto) {
  return std::filesystem::path(std::u8string(texto.begin(), texto.end()));
}

std::string texto_utf8(const std::filesystem::path& ruta) {
  const std::u8string u8 = ruta.u8string();
  return std::string(u8.begin(), u8.end());
}

std::filesystem::path resolver_ruta(const std::filesystem::path& base, const std::string& relativa) {
  namespace fs = std::filesystem;
  fs::path ruta = base;
  for (const std::string& nombre : componentes(relativa)) {
    // The folder is scanned even when the name exists as written: a file
    // system that ignores case (Windows) says so for any spelling, and the
    // name must come back as it stands on disk.
    fs::path exacta;
    fs::path sin_caja;
    std::error_code error;
    // A folder that cannot be read sets error and ends the loop instead of throwing.
    for (fs::directory_iterator it(ruta, error), fin; !error && it != fin; it.increment(error)) {
      const std::string entrada = texto_utf8(it->path().filename());
      if (entrada == nombre) {
        exacta = it->path();
        break;
      }
      if (sin_caja.empty() && iguales_sin_caja(entrada, nombre)) sin_caja = it->path();
    }
    // An exact match beats one that differs in case. With neither, the name is added as written,
    // so the result may not exist.
    ruta = !exacta.empty() ? exacta : !sin_caja.empty() ? sin_caja : ruta / ruta_utf8(nombre);
  }
  return ruta;
}

std::filesystem::path ruta_guardada(const std::string& guardada, const std::filesystem::path& carpeta) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::string nativa = guardada;
  for (char& c : nativa)
    if (c == '/' || c == '\\') c = static_cast<char>(fs::path::preferred_separator);
  if (!nativa.empty()) {
    const fs::path tal_cual = ruta_utf8(nativa);
    if (fs::is_regular_file(tal_cual, error)) return tal_cual;
  }
  const std::vector<std::string> partes = componentes(guardada);
  if (partes.empty()) return {};
  // Only the file name is kept: "D:\fotos\casa.jpg" is looked for as casa.jpg in carpeta. An empty
  // path means not found.
  const fs::path propia = resolver_ruta(carpeta, partes.back());
  if (fs::is_regular_file(propia, error)) return propia;
  return {};
}

}  // namespace kolmatra
