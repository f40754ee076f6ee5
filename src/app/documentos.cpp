/*
 * Opens the program's PDF documents through the desktop shell, after a lookup has shown that a
 * viewer is registered. The lookup puts an empty probe file in a folder of its own, asks the shell
 * which executable would open it, and leaves the cleaning up to the folder's destructor. An empty
 * result stands for every way the lookup can fail, so abrir_pdf shows the same notice whichever
 * step it was.
 */
#include "app/documentos.h"

#include <fstream>
#include <random>
#include <system_error>

#include "platform/dialogos.h"
#include "platform/rutas.h"
#include "platform/shell_escritorio.h"

namespace kolmatra {

namespace {

constexpr const char* nombre_sonda = "qor.PDF";

// A folder made for one lookup: created fresh (so nothing in it can be
// someone else's) and removed with everything in it when it goes.
class carpeta_propia final {
 public:
  explicit carpeta_propia(const std::filesystem::path& base) {
    std::random_device azar;
    std::mt19937_64 generador(azar());
    for (int intento = 0; intento < 64; ++intento) {
      const std::filesystem::path candidata =
          base / ("kolmatra-sonda-" + std::to_string(generador() % 1000000000000ULL));
      std::error_code error;
      // A directory that already exists gives false with no error, so that case, like file_exists,
      // goes on to another random name. Any other error would only repeat, so it gives up and
      // leaves ruta_ empty.
      if (std::filesystem::create_directory(candidata, error)) {
        ruta_ = candidata;
        return;
      }
      if (error && error != std::errc::file_exists) return;
    }
  }
  ~carpeta_propia() {
    if (ruta_.empty()) return;
    std::error_code error;
    // The error_code overload keeps a file system failure from being thrown out of the destructor.
    std::filesystem::remove_all(ruta_, error);
  }
  // A copy would remove the same folder when it went, while the other object might still be using
  // it.
  carpeta_propia(const carpeta_propia&) = delete;
  carpeta_propia& operator=(const carpeta_propia&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }

 private:
  std::filesystem::path ruta_;
};

bool significa_sin_visor(std::intptr_t respuesta) {
  return respuesta == respuesta_sin_memoria || respuesta == respuesta_fichero_no_encontrado ||
         respuesta == respuesta_ruta_no_encontrada || respuesta == respuesta_formato_incorrecto ||
         respuesta == respuesta_sin_asociacion;
}

}  // namespace

std::string mensaje_sin_lector_pdf() {
  return std::string(
             "No tiene instalada la aplicación necesària para poder leer esta información. "
             "Puede descargarla en la dirección ") +
         direccion_descarga_lector_pdf;
}

abridor_documentos::abridor_documentos(shell_escritorio& shell, dialogos& dialogo,
                                       std::filesystem::path carpeta_programa,
                                       std::filesystem::path carpeta_sondas)
    : shell_(shell),
      dialogo_(dialogo),
      carpeta_programa_(std::move(carpeta_programa)),
      carpeta_sondas_(std::move(carpeta_sondas)) {
  if (carpeta_sondas_.empty()) {
    std::error_code error;
    carpeta_sondas_ = std::filesystem::temp_directory_path(error);
  }
}

std::filesystem::path abridor_documentos::carpeta_documentos() const {
  return resolver_ruta(carpeta_programa_, "archivos/catalogos");
}

std::string abridor_documentos::prueba_exist_app() {
  const carpeta_propia carpeta(carpeta_sondas_);
  if (carpeta.ruta().empty()) return {};
  {
    // The stream closes at the end of this block, so the probe is on disk and no longer held open
    // when the shell looks it up and the folder is removed.
    std::ofstream sonda(carpeta.ruta() / nombre_sonda, std::ios::binary);
    if (!sonda) return {};
  }
  const shell_escritorio::respuesta_busqueda busqueda =
      shell_.buscar_ejecutable(nombre_sonda, carpeta.ruta());
  if (significa_sin_visor(busqueda.respuesta)) return {};
  // The path ends at the first NUL and the rest of the buffer is ignored; without a NUL the lookup
  // counts as failed.
  const std::size_t fin = busqueda.bufer.find('\0');
  if (fin == std::string::npos) return {};
  return busqueda.bufer.substr(0, fin);
}

void abridor_documentos::abrir_pdf(const std::string& nombre) {
  if (prueba_exist_app().empty()) {
    dialogo_.aviso(mensaje_sin_lector_pdf());
    return;
  }
  shell_.abrir_documento("Open", nombre, "", carpeta_documentos(), 1);
}

}  // namespace kolmatra
