#pragma once

// Random input over every registered screen: a driver that clicks, types,
// picks and goes back and forth on the screen on top, and the scripted
// dialogs that answer at random. Every run is reproducible from its seed.

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calculation/calculo_bt.h"
#include "platform/dialogos.h"

class QEventLoop;
class QWidget;

namespace kolmatra {
struct contexto;
class ventana_principal;
}  // namespace kolmatra

namespace kolmatra::pruebas {

// Answers each question at random among the answers a user could give. Saves
// go only into `carpeta_guardar`; opens pick one of `calculos` (good and
// damaged calculation files), one of `imagenes`, a missing file or a folder.
class dialogos_azar final : public dialogos {
 public:
  dialogos_azar(std::mt19937& azar, std::filesystem::path carpeta_guardar,
                std::vector<std::filesystem::path> calculos, std::vector<std::filesystem::path> imagenes);

  void aviso(const std::string& mensaje, const std::string& titulo = {}) override;
  bool pregunta_si_no(const std::string& mensaje, const std::string& titulo = {}) override;
  std::optional<std::string> abrir_fichero(const std::string& titulo, const std::string& carpeta,
                                           const filtro_fichero& filtro, const std::string& boton) override;
  std::optional<std::string> guardar_fichero(const std::string& titulo, const std::string& carpeta,
                                             const std::string& nombre,
                                             const filtro_fichero& filtro) override;

  int avisos = 0;
  std::string ultimo_aviso;
  std::map<std::string, int> textos_avisos;
  // Every answer given, for the event log.
  std::string ultima_respuesta;

 private:
  std::mt19937& azar_;
  std::filesystem::path carpeta_guardar_;
  std::vector<std::filesystem::path> calculos_;
  std::vector<std::filesystem::path> imagenes_;
  int guardados_ = 0;
};

// Good and damaged calculation files made from the golden ones in `origen`,
// written into `destino`: the originals, cut lines, changed bytes, letters,
// huge, negative and exponent numbers in number columns, codes out of range,
// another kind, trays with any tray data, an empty file.
std::vector<std::filesystem::path> preparar_calculos(std::mt19937& azar, const std::filesystem::path& origen,
                                                     const std::filesystem::path& destino);

// What is wrong with the record: a number that is NaN or infinite, or a
// value wider than its field; empty when it holds.
std::string comprobar_registro(const calculo_bt& registro);

// Drives the screens with random events and checks after each one.
class conductor_azar final : public QObject {
 public:
  conductor_azar(contexto& ctx, ventana_principal& ventana, dialogos_azar& dialogos, std::mt19937& azar);

  // Runs `eventos` events; the first failure found, with the events that
  // led to it, or empty when every check held.
  std::string correr(int eventos, std::uint32_t semilla);

  int eventos_hechos() const { return hechos_; }
  int calculos() const { return calculos_; }
  int calculos_con_resultado() const { return con_resultado_; }
  // How many times each screen was on top when an event went to it.
  const std::map<std::string, int>& visitas() const { return visitas_; }
  // How many times each named button was pressed, by screen/button.
  const std::map<std::string, int>& pulsados() const { return pulsados_; }

 private:
  void paso();
  void evento();
  void menu();
  void sobre_pantalla(QWidget* pantalla);
  void pulsar_boton(QWidget* pantalla, QWidget* boton);
  void teclear(QWidget* destino);
  void elegir_en_lista(QWidget* lista);
  void elegir_en_vista(QWidget* vista);
  void elegir_pestana(QWidget* barra);
  void tecla(QWidget* destino);
  void comprobar();
  void fallar(const std::string& que);
  void apuntar(const std::string& que);
  QString texto_azar();
  int numero(int desde, int hasta);
  bool moneda(double probabilidad);

  contexto& ctx_;
  ventana_principal& ventana_;
  dialogos_azar& dialogos_;
  std::mt19937& azar_;
  std::set<std::string> conocidas_;
  int objetivo_ = 0;
  int hechos_ = 0;
  int calculos_ = 0;
  int con_resultado_ = 0;
  std::uint32_t semilla_ = 0;
  std::string fallo_;
  std::deque<std::string> ultimos_;
  std::map<std::string, int> visitas_;
  std::map<std::string, int> pulsados_;
  bool terminado_ = false;
  QEventLoop* bucle_ = nullptr;
};

}  // namespace kolmatra::pruebas
