/*
 * Turns a calculation record into its fixed-width text line and back, and saves and loads that
 * line on disk. Saving formats the fields in enumeration order, checks them, and hands the
 * finished line to escribir_sustituyendo; loading takes the head of the file, cuts it at the first
 * line break and slices out each field at its starting column. Both directions take type, width
 * and decimals from the same field definitions, so changing a definition changes the file format.
 * Texts are UTF-8 in the record and Windows-1252 in the file, where one character is one byte and
 * columns can be counted in bytes.
 */
#include "fichero_calculo.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "cp1252.h"
#include "decimal.h"
#include "error_usuario.h"
#include "escritura_segura.h"

namespace kolmatra {

namespace {

std::string nombre(const definicion_campo& d) { return std::string(d.nombre); }

std::string nombre_ruta(const std::filesystem::path& ruta) {
  // u8string gives UTF-8 whatever the platform's native path encoding, so accented file names fit
  // the UTF-8 messages; the copy only changes char8_t to char.
  const std::u8string u8 = ruta.filename().u8string();
  return std::string(u8.begin(), u8.end());
}

std::string formatear_campo(const calculo_bt& registro, campo c) {
  const definicion_campo& d = definicion(c);
  const auto ancho = static_cast<std::size_t>(d.ancho);
  switch (d.tipo) {
    case tipo_campo::flag:
      // Neither checked nor padded, so a flag field has to be defined one character wide or the
      // later columns shift.
      return registro.flag(c) ? "T" : "F";
    case tipo_campo::texto: {
      // Converted before measuring: "ñ" is two bytes in UTF-8 but one in the file, so ten of them
      // fit a 10-wide field.
      std::string bytes = utf8_a_cp1252(registro.texto(c));
      if (bytes.size() > ancho)
        throw error_usuario("El texto del campo " + nombre(d) + " no cabe en sus " + std::to_string(ancho) +
                            " caracteres. No se ha guardado el fichero.");
      // The reader ends the line at the first CR or LF: one inside a text
      // would cut off every later column.
      if (bytes.find_first_of("\r\n") != std::string::npos)
        throw error_usuario("El texto del campo " + nombre(d) +
                            " contiene un salto de línea. No se ha guardado el fichero.");
      bytes.append(ancho - bytes.size(), ' ');
      return bytes;
    }
    case tipo_campo::numero: {
      const double v = registro.numero(c);
      // Tested before formatting, since NaN and infinity have no decimal digits to put in the
      // column.
      if (!std::isfinite(v))
        throw error_usuario("El campo " + nombre(d) +
                            " no contiene un número válido. No se ha guardado el fichero.");
      std::string texto = formatear_decimal(v, d.decimales);
      if (texto.size() > ancho)
        throw error_usuario("El valor " + texto + " del campo " + nombre(d) + " no cabe en sus " +
                            std::to_string(ancho) + " caracteres. No se ha guardado el fichero.");
      // Numbers are padded on the left, texts on the right: 12.5 with 2 decimals in a 10-wide
      // field is five blanks and "12.50".
      return std::string(ancho - texto.size(), ' ') + texto;
    }
  }
  return {};
}

std::string_view recortar(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A decimal number as the writer makes it: optional sign, digits, optional
// point and digits.
std::optional<double> leer_numero(std::string_view columna) {
  std::string_view s = recortar(columna);
  // A blank column counts as 0, and so does one beyond the end of a short line, which arrives here
  // empty.
  if (s.empty()) return 0.0;
  bool negativo = false;
  if (s.front() == '-' || s.front() == '+') {
    negativo = s.front() == '-';
    // The sign is taken off by hand because from_chars does not accept a leading "+".
    s.remove_prefix(1);
  }
  bool hay_digito = false;
  bool hay_punto = false;
  // from_chars alone would also take "inf", "nan" or a second minus sign, as in "--5"; this pass
  // lets through digits and one point only.
  for (const char ch : s) {
    if (ch >= '0' && ch <= '9') {
      hay_digito = true;
    } else if (ch == '.' && !hay_punto) {
      hay_punto = true;
    } else {
      return std::nullopt;
    }
  }
  // Catches a lone sign or a lone point.
  if (!hay_digito) return std::nullopt;
  double valor = 0.0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), valor, std::chars_format::fixed);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return negativo ? -valor : valor;
}

}  // namespace

std::string linea_calculo(const calculo_bt& registro) {
  std::string linea;
  linea.reserve(ancho_linea_calculo + 2);
  // Fields are simply joined, so columna_inicial of a field must equal the sum of the widths
  // before it, or the reader slices in the wrong place.
  for (std::size_t i = 0; i < numero_campos; ++i) linea += formatear_campo(registro, static_cast<campo>(i));
  linea += "\r\n";
  return linea;
}

std::optional<calculo_bt> leer_calculo(std::string_view bytes) {
  if (bytes.empty() || bytes.front() != 'B') return std::nullopt;
  // Without a line break this is npos, and the substr below then keeps all the bytes.
  const std::size_t fin_linea = bytes.find_first_of("\r\n");
  std::string_view linea = bytes.substr(0, fin_linea);
  if (linea.size() > ancho_linea_calculo) linea = linea.substr(0, ancho_linea_calculo);

  calculo_bt registro;
  for (std::size_t i = 0; i < numero_campos; ++i) {
    const auto c = static_cast<campo>(i);
    const definicion_campo& d = definicion(c);
    const std::size_t inicio = columna_inicial(c);
    // substr throws when it starts past the end, hence the test. A short line therefore loads with
    // its lacking fields as empty text, false or 0.
    const std::string_view columna =
        inicio < linea.size() ? linea.substr(inicio, static_cast<std::size_t>(d.ancho)) : std::string_view{};
    switch (d.tipo) {
      case tipo_campo::texto:
        registro.fijar_texto(c, cp1252_a_utf8(columna));
        break;
      case tipo_campo::flag:
        // Any content other than exactly "T" reads as false, with no error.
        registro.fijar_flag(c, columna == "T");
        break;
      case tipo_campo::numero: {
        const auto valor = leer_numero(columna);
        if (!valor)
          throw error_usuario("El fichero de cálculo está dañado: el campo " + nombre(d) +
                              " no contiene un número. No se ha abierto el cálculo.");
        registro.fijar_numero(c, *valor);
        // "9999999999" fills a 10-wide column but, with its 2 decimals, the
        // record could never write it back: the save would refuse it later.
        if (formatear_decimal(registro.numero(c), d.decimales).size() > static_cast<std::size_t>(d.ancho))
          throw error_usuario("El fichero de cálculo está dañado: el valor del campo " + nombre(d) +
                              " no cabe en sus " + std::to_string(d.ancho) +
                              " caracteres. No se ha abierto el cálculo.");
        break;
      }
    }
  }
  return registro;
}

void escribir_fichero_calculo(const std::filesystem::path& ruta, const calculo_bt& registro) {
  // The line is built before escribir_sustituyendo starts, so a field that does not fit throws
  // while the disk is still untouched.
  switch (escribir_sustituyendo(ruta, linea_calculo(registro))) {
    case resultado_escritura::escrito:
      return;
    case resultado_escritura::no_escrito:
      throw error_usuario("No se ha podido escribir el fichero " + nombre_ruta(ruta) +
                          ". El cálculo no se ha guardado.");
    case resultado_escritura::no_reemplazado:
      throw error_usuario("No se ha podido reemplazar el fichero " + nombre_ruta(ruta) +
                          ". El cálculo no se ha guardado.");
  }
}

std::optional<calculo_bt> leer_fichero_calculo(const std::filesystem::path& ruta) {
  const std::string fallo = "No se ha podido leer el fichero " + nombre_ruta(ruta) + ".";
  std::error_code error;
  // The error code overload does not throw. A path that does not exist passes the next test and is
  // reported when the open fails.
  const auto estado = std::filesystem::status(ruta, error);
  // A folder would open and then fail to read with an exception; a pipe or
  // a device could block for ever.
  if (std::filesystem::exists(estado) && !std::filesystem::is_regular_file(estado))
    throw error_usuario("No se ha podido leer «" + nombre_ruta(ruta) + "»: no es un fichero.");
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) throw error_usuario(fallo);
  // Only the first line counts, so a huge file reads as fast as a good one.
  std::string bytes(ancho_linea_calculo + 2, '\0');
  try {
    entrada.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  } catch (const std::exception&) {
    throw error_usuario(fallo);
  }
  // A file shorter than the buffer sets eofbit and failbit, which is no error here; only badbit
  // means the read itself failed.
  if (entrada.bad()) throw error_usuario(fallo);
  // Drops the unused '\0' filler, which would otherwise be parsed as column content. An empty file
  // ends as an empty string and gives nullopt.
  bytes.resize(static_cast<std::size_t>(entrada.gcount()));
  return leer_calculo(bytes);
}

}  // namespace kolmatra
