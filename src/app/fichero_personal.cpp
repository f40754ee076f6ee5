/*
 * Converts the report's logo path and title between UTF-8 in memory and Windows-1252 on disk.
 * Parsing and building the bytes are kept apart from file access, so both work on plain strings.
 * Reading turns an absent file into empty texts, while writing throws when the folder or the file
 * cannot be written.
 */
#include "app/fichero_personal.h"

#include <optional>
#include <system_error>

#include "calculation/cp1252.h"
#include "calculation/error_usuario.h"
#include "calculation/escritura_segura.h"
#include "calculation/lectura_fichero.h"

namespace kolmatra {

namespace {

// The result is a view into the caller's text, so that text must outlive it.
std::string_view sin_blancos(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::filesystem::path ruta_personal(const std::filesystem::path& directorio_p) {
  return directorio_p / "archivos" / "personal.txt";
}

datos_personal leer_personal(std::string_view bytes) {
  datos_personal datos;
  const std::size_t cr = bytes.find('\r');
  if (cr == std::string_view::npos) {
    datos.titulo = cp1252_a_utf8(bytes);
    return datos;
  }
  datos.logo = cp1252_a_utf8(bytes.substr(0, cr));
  // With "a.png\r\nObra 1\r\n", cr is 5 and lf is 6: the logo is "a.png" and the title "Obra 1". A
  // CR with no LF leaves the title empty.
  const std::size_t lf = bytes.find('\n');
  if (lf != std::string_view::npos) {
    std::string_view titulo = bytes.substr(lf + 1);
    // The title is one line: a line end left by an editor is not part of it.
    titulo = titulo.substr(0, titulo.find_first_of("\r\n"));
    datos.titulo = cp1252_a_utf8(titulo);
  }
  return datos;
}

datos_personal leer_fichero_personal(const std::filesystem::path& ruta) {
  const std::optional<std::string> bytes = leer_fichero(ruta);
  return bytes ? leer_personal(*bytes) : datos_personal{};
}

std::string bytes_personal(const datos_personal& datos) {
  return utf8_a_cp1252(sin_blancos(datos.logo)) + "\r\n" + utf8_a_cp1252(sin_blancos(datos.titulo));
}

void escribir_fichero_personal(const std::filesystem::path& ruta, const datos_personal& datos) {
  const std::string contenido = bytes_personal(datos);
  const std::string fallo =
      "No se ha podido guardar el fichero personal.txt en la carpeta archivos. "
      "El logo y el título no se han cambiado.";
  std::error_code error;
  // A folder that already exists sets no error, so only one that cannot be made stops the write.
  std::filesystem::create_directories(ruta.parent_path(), error);
  if (error) throw error_usuario(fallo);

  if (escribir_sustituyendo(ruta, contenido) != resultado_escritura::escrito) throw error_usuario(fallo);
}

}  // namespace kolmatra
