#pragma once

#include <filesystem>
#include <string>

namespace kolmatra {

class dialogos;
class shell_escritorio;

// The documents of archivos/catalogos and who opens them.
inline constexpr const char* doc_catalogo_bt = "catalogobt.pdf";
inline constexpr const char* doc_catalogo_mt = "catalogomt.pdf";
inline constexpr const char* doc_guia = "GuiaUsuarioKolmatra.pdf";
inline constexpr const char* doc_caidas_tension = "caida_tension_BT.pdf";
inline constexpr const char* doc_formulario = "Formulario.pdf";

// Where the no-viewer message sends the user for a PDF reader.
inline constexpr const char* direccion_descarga_lector_pdf = "https://pdfreaders.org/";

// The no-viewer message, download address included.
std::string mensaje_sin_lector_pdf();

// Opens the program's documents in the PDF viewer the desktop has
// registered, through the shell; it never reads a PDF itself and never
// changes the process's current folder.
class abridor_documentos final {
 public:
  // `carpeta_sondas` is where the lookup makes its own empty folder for the
  // probe file; the system's temporary folder unless a test says otherwise.
  abridor_documentos(shell_escritorio& shell, dialogos& dialogo, std::filesystem::path carpeta_programa,
                     std::filesystem::path carpeta_sondas = {});

  // Opens `nombre` of archivos/catalogos, or shows the no-viewer message.
  // The shell's answer is not looked at: a missing document shows nothing.
  void abrir_pdf(const std::string& nombre);

  // Full path (UTF-8) of the program registered for PDF files, or empty.
  // The probe "qor.PDF" is made in a folder created for the purpose, so no
  // existing file is ever touched; folder and probe are always removed.
  std::string prueba_exist_app();

  // The menu's document commands.
  void guia() { abrir_pdf(doc_guia); }
  void cat_bt() { abrir_pdf(doc_catalogo_bt); }
  void cat_mt() { abrir_pdf(doc_catalogo_mt); }

  // archivos/catalogos of the program folder, as it exists on disk.
  std::filesystem::path carpeta_documentos() const;

 private:
  shell_escritorio& shell_;
  dialogos& dialogo_;
  std::filesystem::path carpeta_programa_;
  std::filesystem::path carpeta_sondas_;
};

}  // namespace kolmatra
