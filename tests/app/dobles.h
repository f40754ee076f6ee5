#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/carpeta_temporal.h"
#include "platform/dialogos.h"
#include "platform/shell_escritorio.h"

namespace kolmatra::pruebas {

// A shell whose lookup answer is scripted and that records every request,
// with what the probe looked like while the lookup ran.
class shell_falso final : public shell_escritorio {
 public:
  // One lookup. The probe's state is stored here because the probe may be gone by the time the
  // test looks.
  struct busqueda {
    std::string fichero;
    std::filesystem::path carpeta;
    bool sonda_existia = false;
    std::uintmax_t tamano_sonda = 0;
  };
  struct apertura {
    std::string verbo, fichero, parametros;
    std::filesystem::path carpeta;
    int mostrar = 0;
  };

  // The text continues after an embedded NUL, so a reader that does not stop there would return
  // "resto" as well.
  respuesta_busqueda respuesta{42, std::string("/usr/bin/visor-pdf") + '\0' + "resto"};
  std::intptr_t respuesta_apertura = 42;
  std::vector<busqueda> busquedas;
  std::vector<apertura> aperturas;

  respuesta_busqueda buscar_ejecutable(const std::string& fichero,
                                       const std::filesystem::path& carpeta) override {
    busqueda b{fichero, carpeta};
    // With an error code, a missing probe is recorded as false instead of throwing in the middle
    // of the lookup.
    std::error_code error;
    b.sonda_existia = std::filesystem::is_regular_file(carpeta / fichero, error);
    // The size is only asked of an existing probe; otherwise it stays 0, so read it together with
    // sonda_existia.
    if (b.sonda_existia) b.tamano_sonda = std::filesystem::file_size(carpeta / fichero, error);
    busquedas.push_back(b);
    return respuesta;
  }

  std::intptr_t abrir_documento(const std::string& verbo, const std::string& fichero,
                                const std::string& parametros, const std::filesystem::path& carpeta,
                                int mostrar) override {
    aperturas.push_back({verbo, fichero, parametros, carpeta, mostrar});
    return respuesta_apertura;
  }
};

// Records the OK boxes; any other question fails the test.
class dialogos_grabados final : public dialogos {
 public:
  std::vector<std::string> avisos;

  void aviso(const std::string& mensaje, const std::string& /*titulo*/) override {
    avisos.push_back(mensaje);
  }
  bool pregunta_si_no(const std::string& mensaje, const std::string&) override {
    // The failure is reported and the answer is no, so the code under test can still finish.
    ADD_FAILURE() << "pregunta inesperada: " << mensaje;
    return false;
  }
  std::optional<std::string> abrir_fichero(const std::string& titulo, const std::string&,
                                           const filtro_fichero&, const std::string&) override {
    ADD_FAILURE() << "diálogo inesperado: " << titulo;
    return std::nullopt;
  }
  std::optional<std::string> guardar_fichero(const std::string& titulo, const std::string&,
                                             const std::string&, const filtro_fichero&) override {
    ADD_FAILURE() << "diálogo inesperado: " << titulo;
    return std::nullopt;
  }
};

}  // namespace kolmatra::pruebas
