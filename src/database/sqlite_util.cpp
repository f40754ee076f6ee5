/*
 * Ties SQLite statements and connections to C++ scope, so that destructors release them. Opening
 * hands SQLite's result code back to the caller, while preparing and executing turn a failure into
 * error_usuario carrying SQLite's message. Statements must be destroyed before their connection,
 * because sqlite3_close refuses to close while one is unfinalized.
 */
#include "database/sqlite_util.h"

#include <sqlite3.h>

#include <utility>

#include "calculation/error_usuario.h"

namespace kolmatra::sqlite {

std::string utf8(const std::filesystem::path& fichero) {
  // u8string() yields char8_t units, so they are copied one by one into a plain string.
  const std::u8string u = fichero.u8string();
  return std::string(u.begin(), u.end());
}

std::string entre_comillas(const std::filesystem::path& fichero) { return "«" + utf8(fichero) + "»"; }

sentencia::sentencia(sqlite3* bd, const std::string& sql) {
  if (sqlite3_prepare_v2(bd, sql.c_str(), -1, &s_, nullptr) != SQLITE_OK) {
    // The message is copied before finalizing, since SQLite may reuse its buffer; a throwing
    // constructor runs no destructor.
    const std::string detalle = sqlite3_errmsg(bd);
    sqlite3_finalize(s_);
    s_ = nullptr;
    throw error_usuario("Error al leer la base de datos de cables: " + detalle + ".");
  }
}

sentencia::~sentencia() { sqlite3_finalize(s_); }

// The source is left null, which sqlite3_finalize accepts as a no-op.
sentencia::sentencia(sentencia&& otra) noexcept : s_(std::exchange(otra.s_, nullptr)) {}

sentencia& sentencia::operator=(sentencia&& otra) noexcept {
  if (this != &otra) {
    sqlite3_finalize(s_);
    s_ = std::exchange(otra.s_, nullptr);
  }
  return *this;
}

conexion::~conexion() { sqlite3_close(bd_); }

int conexion::abrir_lectura(const std::filesystem::path& fichero) {
  const int rc = sqlite3_open_v2(utf8(fichero).c_str(), &bd_, SQLITE_OPEN_READONLY, nullptr);
  // A double-quoted name that is no column would otherwise read as a text
  // literal, and a missing field would go unnoticed.
  if (rc == SQLITE_OK) sqlite3_db_config(bd_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  return rc;
}

int conexion::abrir_escritura(const std::filesystem::path& fichero) {
  return sqlite3_open_v2(utf8(fichero).c_str(), &bd_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
}

void conexion::ejecutar(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(bd_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string detalle = error ? error : errmsg();
    sqlite3_free(error);
    throw error_usuario("Error de la base de datos: " + detalle + ".");
  }
}

std::string conexion::errmsg() const { return bd_ ? sqlite3_errmsg(bd_) : "sin memoria"; }

}  // namespace kolmatra::sqlite
