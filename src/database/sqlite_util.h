#pragma once

#include <filesystem>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace kolmatra::sqlite {

// The path as UTF-8, which is what SQLite and the messages take.
std::string utf8(const std::filesystem::path& fichero);

// A prepared statement, finalized when it goes out of scope.
class sentencia final {
 public:
  sentencia() = default;
  sentencia(sqlite3* bd, const std::string& sql);  // throws error_usuario
  ~sentencia();
  sentencia(sentencia&& otra) noexcept;
  sentencia& operator=(sentencia&& otra) noexcept;
  sentencia(const sentencia&) = delete;
  sentencia& operator=(const sentencia&) = delete;

  sqlite3_stmt* get() const noexcept { return s_; }
  explicit operator bool() const noexcept { return s_ != nullptr; }

 private:
  sqlite3_stmt* s_ = nullptr;
};

// An open connection, closed when it goes out of scope.
class conexion final {
 public:
  conexion() = default;
  ~conexion();
  conexion(const conexion&) = delete;
  conexion& operator=(const conexion&) = delete;

  // Read-only open. Returns SQLite's result code; the handle is kept even on
  // failure so that errmsg() can describe it.
  int abrir_lectura(const std::filesystem::path& fichero);
  // Creates or truncates a file for writing (the builder only).
  int abrir_escritura(const std::filesystem::path& fichero);
  // Runs SQL without results; throws error_usuario on failure.
  void ejecutar(const std::string& sql);
  std::string errmsg() const;
  sqlite3* get() const noexcept { return bd_; }

 private:
  sqlite3* bd_ = nullptr;
};

// "«path»", for messages.
std::string entre_comillas(const std::filesystem::path& fichero);

}  // namespace kolmatra::sqlite
