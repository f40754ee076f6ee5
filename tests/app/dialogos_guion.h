#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogos.h"

namespace kolmatra::pruebas {

// Answers the program's questions from a script and records every question.
// A question the script has no answer for fails the test and is cancelled.
class dialogos_guion final : public dialogos {
 public:
  enum class tipo { aviso, si_no, abrir, guardar };
  struct pregunta {
    tipo clase;
    std::string titulo;  // message for aviso and si_no, prompt for the file dialogs
    std::string carpeta;
    std::string nombre_propuesto;
    std::string boton;
    filtro_fichero filtro;
  };

  std::vector<pregunta> preguntas;
  std::deque<std::optional<std::string>> ficheros;  // answers of the file dialogs
  std::deque<bool> respuestas;                      // answers of the Yes/No questions

  void aviso(const std::string& mensaje, const std::string& = {}) override {
    preguntas.push_back({tipo::aviso, mensaje, {}, {}, {}, {}});
  }
  bool pregunta_si_no(const std::string& mensaje, const std::string& = {}) override {
    preguntas.push_back({tipo::si_no, mensaje, {}, {}, {}, {}});
    if (respuestas.empty()) {
      ADD_FAILURE() << "pregunta sin respuesta en el guion: " << mensaje;
      return false;
    }
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  std::optional<std::string> abrir_fichero(const std::string& titulo, const std::string& carpeta,
                                           const filtro_fichero& filtro, const std::string& boton) override {
    preguntas.push_back({tipo::abrir, titulo, carpeta, {}, boton, filtro});
    return siguiente_fichero(titulo);
  }
  std::optional<std::string> guardar_fichero(const std::string& titulo, const std::string& carpeta,
                                             const std::string& nombre,
                                             const filtro_fichero& filtro) override {
    preguntas.push_back({tipo::guardar, titulo, carpeta, nombre, {}, filtro});
    return siguiente_fichero(titulo);
  }

 private:
  std::optional<std::string> siguiente_fichero(const std::string& titulo) {
    if (ficheros.empty()) {
      ADD_FAILURE() << "diálogo sin respuesta en el guion: " << titulo;
      return std::nullopt;
    }
    auto r = ficheros.front();
    ficheros.pop_front();
    return r;
  }
};

}  // namespace kolmatra::pruebas
