#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "calculation/error_usuario.h"
#include "database/bd_dis_cable.h"
#include "database/esquema_bd.h"
#include "database/sqlite_util.h"

namespace kolmatra {

namespace {

// SQLite names are case-insensitive (ASCII).
bool mismo_nombre(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string sobre(const std::filesystem::path& fichero) {
  return "La base de datos de cables " + sqlite::entre_comillas(fichero);
}

// SQLite reads a page cut short as if its tail were zeros, so a file cut
// inside its last page opens, passes every structural check and yields
// wrong values. The file header tells the page size and, when it is
// current, the page count: the file must hold whole pages, all of them.
bool cortada(const std::filesystem::path& fichero, std::uintmax_t tamano) {
  static constexpr std::string_view firma{"SQLite format 3\0", 16};
  std::array<unsigned char, 100> cabecera{};
  std::ifstream entrada(fichero, std::ios::binary);
  if (!entrada) return false;  // SQLite will say it cannot open it
  try {
    entrada.read(reinterpret_cast<char*>(cabecera.data()), cabecera.size());
  } catch (const std::exception&) {
    return false;
  }
  const auto leidos = static_cast<std::size_t>(entrada.gcount());
  const std::string_view inicio(reinterpret_cast<const char*>(cabecera.data()),
                                std::min(leidos, firma.size()));
  if (inicio != firma.substr(0, inicio.size())) return false;  // not SQLite: told apart later
  if (leidos < cabecera.size()) return true;
  const auto be32 = [&](std::size_t i) {
    return std::uint32_t{cabecera[i]} << 24 | std::uint32_t{cabecera[i + 1]} << 16 |
           std::uint32_t{cabecera[i + 2]} << 8 | std::uint32_t{cabecera[i + 3]};
  };
  std::uintmax_t pagina = std::uint32_t{cabecera[16]} << 8 | cabecera[17];
  if (pagina == 1) pagina = 65536;
  if (pagina < 512 || (pagina & (pagina - 1)) != 0) return false;  // damaged: SQLite refuses it
  if (tamano % pagina != 0) return true;
  // The page count is current when the change counter matches its copy.
  const std::uint32_t paginas = be32(28);
  return paginas != 0 && be32(24) == be32(92) && tamano < paginas * pagina;
}

}  // namespace

std::optional<std::string> comprobar_base_datos(const std::filesystem::path& fichero) {
  std::error_code ec;
  const auto estado = std::filesystem::status(fichero, ec);
  if (ec || !std::filesystem::exists(estado))
    return "No se encuentra la base de datos de cables " + sqlite::entre_comillas(fichero) + ".";
  if (!std::filesystem::is_regular_file(estado)) return sobre(fichero) + " no es un fichero.";
  // SQLite would take an empty file for an empty database.
  const auto tamano = std::filesystem::file_size(fichero, ec);
  if (ec) return sobre(fichero) + " no se puede leer.";
  if (tamano == 0) return sobre(fichero) + " está vacía.";
  if (cortada(fichero, tamano))
    return sobre(fichero) + " está dañada: el fichero está cortado y le faltan datos.";

  sqlite::conexion bd;
  if (bd.abrir_lectura(fichero) != SQLITE_OK) return sobre(fichero) + " no se puede abrir.";
  const std::string danada = sobre(fichero) + " no es una base de datos válida o está dañada.";

  std::vector<std::string> faltan;
  try {
    // The first read also tells a file that is not SQLite at all. The
    // check looks at every page, so a damaged table is found here rather
    // than by the lookup that first reads it.
    sqlite::sentencia revision(bd.get(), "PRAGMA quick_check");
    const int rc = sqlite3_step(revision.get());
    const auto* texto = rc == SQLITE_ROW ? sqlite3_column_text(revision.get(), 0) : nullptr;
    if (!texto || std::string_view(reinterpret_cast<const char*>(texto)) != "ok") {
      if (rc == SQLITE_ROW || rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) return danada;
      return sobre(fichero) + " no se puede leer.";
    }

    sqlite::sentencia campos(bd.get(), "SELECT name FROM pragma_table_info(?1)");
    for (const tabla_esquema& tabla : esquema_bd()) {
      sqlite3_reset(campos.get());
      sqlite3_bind_text(campos.get(), 1, tabla.nombre.data(), static_cast<int>(tabla.nombre.size()),
                        SQLITE_TRANSIENT);
      std::vector<std::string> hay;
      int rc;
      while ((rc = sqlite3_step(campos.get())) == SQLITE_ROW) {
        const auto* texto = sqlite3_column_text(campos.get(), 0);
        hay.emplace_back(texto ? reinterpret_cast<const char*>(texto) : "");
      }
      if (rc != SQLITE_DONE) {
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) return danada;
        return sobre(fichero) + " no se puede leer.";
      }
      if (hay.empty()) {
        faltan.push_back("la tabla «" + std::string(tabla.nombre) + "»");
        continue;
      }
      for (const campo_esquema& campo : tabla.campos) {
        const bool esta = std::any_of(hay.begin(), hay.end(),
                                      [&](const std::string& h) { return mismo_nombre(h, campo.nombre); });
        if (!esta)
          faltan.push_back("el campo «" + std::string(campo.nombre) + "» de la tabla «" +
                           std::string(tabla.nombre) + "»");
      }
    }
  } catch (const error_usuario&) {
    return danada;
  }
  if (faltan.empty()) return std::nullopt;
  std::string mensaje = sobre(fichero) + " está incompleta. Falta";
  if (faltan.size() > 1) mensaje += "n";
  for (std::size_t i = 0; i < faltan.size(); ++i) {
    mensaje += i == 0 ? " " : (i + 1 == faltan.size() ? " y " : ", ");
    mensaje += faltan[i];
  }
  return mensaje + ".";
}

}  // namespace kolmatra
