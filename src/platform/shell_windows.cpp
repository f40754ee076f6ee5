/*
 * Passes both shell requests to shell32 after converting the UTF-8 texts to the wide strings it
 * takes, and converts the found program's path back. The shell's own numeric answer is returned
 * unchanged, to be read with the respuesta_ constants.
 */
#include "platform/shell_windows.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// shellapi.h needs the types windows.h declares first.
#include <shellapi.h>

#include <array>
#include <cwchar>

namespace kolmatra {

namespace {

// The first call only measures and the second fills the text. Empty input returns early because
// the conversion treats a length of 0 as an error.
std::wstring ancho(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring texto(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), texto.data(), n);
  return texto;
}

std::string estrecho(const wchar_t* texto, std::size_t longitud) {
  if (longitud == 0) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, texto, static_cast<int>(longitud), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, texto, static_cast<int>(longitud), utf8.data(), n, nullptr, nullptr);
  return utf8;
}

}  // namespace

shell_escritorio::respuesta_busqueda shell_windows::buscar_ejecutable(const std::string& fichero,
                                                                      const std::filesystem::path& carpeta) {
  // Zeroed, so the buffer reads as an empty path if the lookup writes nothing.
  std::array<wchar_t, limite_ruta> bufer{};
  const std::wstring nombre = ancho(fichero);
  const std::wstring directorio = carpeta.wstring();
  HINSTANCE respuesta = FindExecutableW(nombre.c_str(), directorio.c_str(), bufer.data());

  respuesta_busqueda resultado;
  // The HINSTANCE is a plain number here, not a module handle; above 32 it means success.
  resultado.respuesta = reinterpret_cast<std::intptr_t>(respuesta);
  // The count stops at the buffer's end as well as at a NUL: a path that fills all 260 places has
  // no terminator to find.
  std::size_t longitud = 0;
  while (longitud < bufer.size() && bufer[longitud] != L'\0') ++longitud;
  resultado.bufer = estrecho(bufer.data(), longitud);
  // Keep the terminator only where the shell wrote one.
  if (longitud < bufer.size()) resultado.bufer.push_back('\0');
  return resultado;
}

std::intptr_t shell_windows::abrir_documento(const std::string& verbo, const std::string& fichero,
                                             const std::string& parametros,
                                             const std::filesystem::path& carpeta, int mostrar) {
  // A bare name is taken from the working folder, not from wherever the
  // process happens to stand.
  std::filesystem::path documento(ancho(fichero));
  if (documento.is_relative() && !carpeta.empty()) documento = carpeta / documento;

  const std::wstring v = ancho(verbo);
  const std::wstring f = documento.wstring();
  const std::wstring p = ancho(parametros);
  const std::wstring d = carpeta.wstring();
  // Empty parameters and an empty folder go as null, which the call takes as "none given".
  HINSTANCE respuesta = ShellExecuteW(nullptr, v.c_str(), f.c_str(), p.empty() ? nullptr : p.c_str(),
                                      d.empty() ? nullptr : d.c_str(), mostrar);
  return reinterpret_cast<std::intptr_t>(respuesta);
}

}  // namespace kolmatra
