/*
 * Finds the program the desktop associates with a document and starts it. Both public calls take
 * the same path: the document's name gives a MIME type, aplicacion_para collects desktop entry ids
 * for that type, and leer_entrada turns an id into a program with its arguments or rejects it, so
 * that the next id is tried. Nothing is cached: environment variables, association files and
 * entries are read again on every search. Neither public call depends on the other having run
 * first.
 */
#include "platform/shell_freedesktop.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <vector>

#include "platform/rutas.h"

namespace kolmatra {

namespace {

// Returned on success; any value above respuesta_ultimo_error (32) would read the same.
constexpr std::intptr_t respuesta_correcta = 42;

QString entorno(const char* nombre) { return qEnvironmentVariable(nombre); }

QStringList lista_entorno(const char* nombre, const QString& omision) {
  QString valor = entorno(nombre);
  if (valor.isEmpty()) valor = omision;
  QStringList lista;
  for (const QString& parte : valor.split(QLatin1Char(':'), Qt::SkipEmptyParts)) lista << parte;
  return lista;
}

QStringList carpetas_config() {
  QString propia = entorno("XDG_CONFIG_HOME");
  if (propia.isEmpty()) propia = QDir::homePath() + QStringLiteral("/.config");
  return QStringList{propia} + lista_entorno("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

QStringList carpetas_datos() {
  QString propia = entorno("XDG_DATA_HOME");
  if (propia.isEmpty()) propia = QDir::homePath() + QStringLiteral("/.local/share");
  return QStringList{propia} + lista_entorno("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
}

// The association files, most important first: per folder, the ones of the
// current desktop before the general one.
QStringList ficheros_mimeapps() {
  QStringList escritorios;
  // "ubuntu:GNOME" puts ubuntu-mimeapps.list, gnome-mimeapps.list and then mimeapps.list in each
  // folder; the file names are lower case, the variable need not be.
  for (const QString& e : entorno("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    escritorios << e.toLower();
  QStringList carpetas = carpetas_config();
  for (const QString& d : carpetas_datos()) carpetas << d + QStringLiteral("/applications");
  QStringList ficheros;
  for (const QString& c : carpetas) {
    for (const QString& e : escritorios)
      ficheros << c + QLatin1Char('/') + e + QStringLiteral("-mimeapps.list");
    ficheros << c + QStringLiteral("/mimeapps.list");
  }
  return ficheros;
}

// Groups of an ini-like file (mimeapps.list, desktop entries): group ->
// key -> value. Localised keys are kept under their full name.
using grupos_ini = QMap<QString, QMap<QString, QString>>;

// A file that cannot be opened gives an empty map, so callers treat it like a file with no groups.
// A group enters the map with its first key, not with its header.
grupos_ini leer_ini(const QString& ruta) {
  grupos_ini grupos;
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return grupos;
  QTextStream entrada(&f);
  QString grupo;
  while (!entrada.atEnd()) {
    const QString linea = entrada.readLine().trimmed();
    if (linea.isEmpty() || linea.startsWith(QLatin1Char('#'))) continue;
    if (linea.startsWith(QLatin1Char('[')) && linea.endsWith(QLatin1Char(']'))) {
      grupo = linea.mid(1, linea.size() - 2);
      continue;
    }
    const qsizetype igual = linea.indexOf(QLatin1Char('='));
    // The first '=' divides the line, so a value may hold more of them: "Exec=ver --modo=1" gives
    // the key Exec and the value "ver --modo=1". Lines with no '=' or no key are skipped.
    if (igual <= 0) continue;
    const QString clave = linea.left(igual).trimmed();
    if (!grupos[grupo].contains(clave)) grupos[grupo][clave] = linea.mid(igual + 1).trimmed();
  }
  return grupos;
}

QStringList lista_punto_y_coma(const QString& valor) {
  QStringList lista;
  for (const QString& parte : valor.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // Trimming also removes the line end that xdg-mime prints after the id.
    const QString p = parte.trimmed();
    if (!p.isEmpty()) lista << p;
  }
  return lista;
}

// Desktop entry id -> file, the first folder winning; ids of subfolders
// join the folder names with '-'.
QMap<QString, QString> entradas_instaladas() {
  QMap<QString, QString> entradas;
  for (const QString& datos : carpetas_datos()) {
    const QString raiz = datos + QStringLiteral("/applications");
    QDirIterator it(raiz, QStringList{QStringLiteral("*.desktop")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString ruta = it.next();
      QString id = QDir(raiz).relativeFilePath(ruta);
      // kde/visor.desktop under the applications folder gets the id kde-visor.desktop, the form in
      // which association files name it.
      id.replace(QLatin1Char('/'), QLatin1Char('-'));
      // carpetas_datos lists the user's folder first, so a user's entry hides a system entry with
      // the same id.
      if (!entradas.contains(id)) entradas.insert(id, ruta);
    }
  }
  return entradas;
}

QString buscar_programa(const QString& nombre) {
  if (nombre.isEmpty()) return {};
  if (nombre.contains(QLatin1Char('/'))) {
    const QFileInfo info(nombre);
    return (info.isFile() && info.isExecutable()) ? info.absoluteFilePath() : QString();
  }
  return QStandardPaths::findExecutable(nombre);
}

QString tipo_de(const QString& documento) {
  const QMimeDatabase bd;
  // Only the name is matched; the content is not read. The database's default type stands for
  // "unknown" and is not accepted as an answer.
  const QMimeType tipo = bd.mimeTypeForFile(documento, QMimeDatabase::MatchExtension);
  if (tipo.isValid() && !tipo.isDefault()) return tipo.name();
  // The desktop's MIME database may be missing; the program's own
  // documents are PDF.
  if (QFileInfo(documento).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("application/pdf");
  return {};
}

QStringList nombres_de_tipo(const QString& tipo) {
  const QMimeDatabase bd;
  QStringList nombres{tipo};
  nombres << bd.mimeTypeForName(tipo).aliases();
  return nombres;
}

}  // namespace

QStringList shell_freedesktop::partir_exec(const QString& exec) {
  QStringList partes;
  QString actual;
  // Tells an argument that has begun from none at all, so "" counts as an argument although
  // `actual` is empty. The value "a b"c "" %f splits into three: a bc, an empty one and %f.
  bool hay_actual = false;
  bool entre_comillas = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (entre_comillas) {
      // A backslash escapes the next character only inside quotes; elsewhere it is an ordinary
      // character.
      if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
        actual += exec[++i];
      } else if (c == QLatin1Char('"')) {
        entre_comillas = false;
      } else {
        actual += c;
      }
    } else if (c == QLatin1Char('"')) {
      entre_comillas = true;
      hay_actual = true;
    } else if (c.isSpace()) {
      if (hay_actual) partes << actual;
      actual.clear();
      hay_actual = false;
    } else {
      actual += c;
      hay_actual = true;
    }
  }
  if (hay_actual) partes << actual;
  return partes;
}

QStringList shell_freedesktop::argumentos(const QStringList& orden, const QString& documento) {
  QStringList resultado;
  bool documento_puesto = false;
  for (const QString& arg : orden) {
    if (arg == QLatin1String("%f") || arg == QLatin1String("%F")) {
      resultado << documento;
      documento_puesto = true;
      continue;
    }
    if (arg == QLatin1String("%u") || arg == QLatin1String("%U")) {
      resultado << QUrl::fromLocalFile(documento).toString(QUrl::FullyEncoded);
      documento_puesto = true;
      continue;
    }
    // Other field codes inside an argument: %% is a percent sign, the
    // rest expand to nothing here.
    QString limpio;
    for (qsizetype i = 0; i < arg.size(); ++i) {
      if (arg[i] == QLatin1Char('%') && i + 1 < arg.size()) {
        const QChar codigo = arg[++i];
        if (codigo == QLatin1Char('%')) limpio += QLatin1Char('%');
        continue;
      }
      limpio += arg[i];
    }
    // An argument such as %i ends up empty and is left out, so the program does not receive an
    // empty argument in its place.
    if (!limpio.isEmpty()) resultado << limpio;
  }
  if (!documento_puesto) resultado << documento;
  return resultado;
}

// A check that fails gives nullopt rather than an error, and the caller goes on to its next id.
// The id is looked up through entradas_instaladas, so only the winning file for that id is
// examined.
std::optional<shell_freedesktop::aplicacion> shell_freedesktop::leer_entrada(const QString& id) const {
  const QMap<QString, QString> instaladas = entradas_instaladas();
  const auto it = instaladas.constFind(id);
  if (it == instaladas.constEnd()) return std::nullopt;
  const grupos_ini grupos = leer_ini(it.value());
  const auto g = grupos.constFind(QStringLiteral("Desktop Entry"));
  if (g == grupos.constEnd()) return std::nullopt;
  const QMap<QString, QString>& e = g.value();
  if (e.value(QStringLiteral("Type"), QStringLiteral("Application")) != QLatin1String("Application"))
    return std::nullopt;
  // Combined with the first-folder rule, a user's entry with Hidden=true switches off the system
  // entry of the same id.
  if (e.value(QStringLiteral("Hidden")) == QLatin1String("true")) return std::nullopt;
  const QString prueba = e.value(QStringLiteral("TryExec"));
  if (!prueba.isEmpty() && buscar_programa(prueba).isEmpty()) return std::nullopt;
  QStringList orden = partir_exec(e.value(QStringLiteral("Exec")));
  if (orden.isEmpty()) return std::nullopt;
  // takeFirst also removes the program from `orden`, which leaves just the arguments that
  // argumentos expects.
  const QString programa = buscar_programa(orden.takeFirst());
  if (programa.isEmpty()) return std::nullopt;
  return aplicacion{programa, orden};
}

// Three sources are asked in turn, and the first id that leer_entrada accepts ends the search. An
// id whose program is gone does not stop it: the next id, file or source is tried.
std::optional<shell_freedesktop::aplicacion> shell_freedesktop::aplicacion_para(
    const QString& tipo_mime) const {
  const QStringList tipos = nombres_de_tipo(tipo_mime);

  if (consultar_xdg_mime_) {
    const QString xdg_mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdg_mime.isEmpty()) {
      QProcess consulta;
      consulta.start(xdg_mime, {QStringLiteral("query"), QStringLiteral("default"), tipo_mime});
      // The caller waits while the tool runs, hence the limit of 5000 ms. A tool that is too slow
      // or fails is killed, and the association files below decide.
      if (consulta.waitForFinished(5000) && consulta.exitCode() == 0) {
        for (const QString& id : lista_punto_y_coma(QString::fromUtf8(consulta.readAllStandardOutput())))
          if (auto app = leer_entrada(id)) return app;
      } else {
        consulta.kill();
        consulta.waitForFinished(1000);
      }
    }
  }

  const QStringList ficheros = ficheros_mimeapps();
  // The section is the outer loop: a default stated in the last file is tried before an added
  // association in the first one.
  for (const char* seccion : {"Default Applications", "Added Associations"}) {
    for (const QString& fichero : ficheros) {
      const grupos_ini grupos = leer_ini(fichero);
      const QMap<QString, QString> asociaciones = grupos.value(QString::fromLatin1(seccion));
      for (const QString& tipo : tipos) {
        for (const QString& id : lista_punto_y_coma(asociaciones.value(tipo)))
          if (auto app = leer_entrada(id)) return app;
      }
    }
  }

  // No stated default: the installed entries that declare the type, those
  // naming the type itself before those naming only an alias of it, and
  // those that list it earlier (a PDF viewer names PDF first, an image
  // program that also reads PDF names it among many) before the rest.
  struct candidata {
    // `alias` is the index in `tipos` (0 for the type itself) and `posicion` the index in the
    // entry's MimeType list; lower is better in both.
    qsizetype alias, posicion;
    QString id;
  };
  std::vector<candidata> candidatas;
  const QMap<QString, QString> instaladas = entradas_instaladas();
  for (auto it = instaladas.constBegin(); it != instaladas.constEnd(); ++it) {
    const grupos_ini grupos = leer_ini(it.value());
    const QStringList declarados =
        lista_punto_y_coma(grupos.value(QStringLiteral("Desktop Entry")).value(QStringLiteral("MimeType")));
    for (qsizetype i = 0; i < tipos.size(); ++i) {
      const qsizetype posicion = declarados.indexOf(tipos[i]);
      if (posicion >= 0) {
        candidatas.push_back({i, posicion, it.key()});
        break;
      }
    }
  }
  // As (alias, posicion) pairs, (0,0) comes before (0,12), and both before (1,0). Equal pairs keep
  // the id order of the map, so the same installed entries give the same choice.
  std::stable_sort(candidatas.begin(), candidatas.end(), [](const candidata& a, const candidata& b) {
    return a.alias != b.alias ? a.alias < b.alias : a.posicion < b.posicion;
  });
  for (const candidata& c : candidatas)
    if (auto app = leer_entrada(c.id)) return app;
  return std::nullopt;
}

shell_escritorio::respuesta_busqueda shell_freedesktop::buscar_ejecutable(
    const std::string& fichero, const std::filesystem::path& carpeta) {
  respuesta_busqueda resultado;
  std::error_code error;
  // The error_code overloads keep a failed file check from throwing; it counts as "not found". An
  // empty `carpeta` is allowed and leaves a bare `fichero` relative to the process's current
  // folder.
  if (!carpeta.empty() && !std::filesystem::is_directory(carpeta, error)) {
    resultado.respuesta = respuesta_ruta_no_encontrada;
    return resultado;
  }
  const std::filesystem::path documento = carpeta / ruta_utf8(fichero);
  if (!std::filesystem::is_regular_file(documento, error)) {
    resultado.respuesta = respuesta_fichero_no_encontrado;
    return resultado;
  }
  const QString tipo = tipo_de(QString::fromStdString(texto_utf8(documento)));
  const auto app = tipo.isEmpty() ? std::nullopt : aplicacion_para(tipo);
  if (!app) {
    resultado.respuesta = respuesta_sin_asociacion;
    return resultado;
  }
  const QByteArray ruta = app->programa.toUtf8();
  resultado.respuesta = respuesta_correcta;
  // A path of 259 bytes still fits with its NUL and fills the 260 bytes. One of 260 or more is cut
  // to 260 with no NUL, and the answer remains a success: the missing NUL is the only sign of it.
  if (static_cast<std::size_t>(ruta.size()) < limite_ruta) {
    resultado.bufer.assign(ruta.constData(), static_cast<std::size_t>(ruta.size()));
    resultado.bufer.push_back('\0');
  } else {
    resultado.bufer.assign(ruta.constData(), limite_ruta);
  }
  return resultado;
}

std::intptr_t shell_freedesktop::abrir_documento(const std::string& verbo, const std::string& fichero,
                                                 const std::string& parametros,
                                                 const std::filesystem::path& carpeta, int /*mostrar*/) {
  if (QString::fromStdString(verbo).compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
    return respuesta_sin_asociacion;
  std::filesystem::path documento = ruta_utf8(fichero);
  if (documento.is_relative()) documento = carpeta / documento;
  std::error_code error;
  if (!std::filesystem::is_regular_file(documento, error)) return respuesta_fichero_no_encontrado;

  const QString ruta_documento = QString::fromStdString(texto_utf8(documento));
  const QString tipo = tipo_de(ruta_documento);
  const auto app = tipo.isEmpty() ? std::nullopt : aplicacion_para(tipo);
  if (!app) return respuesta_sin_asociacion;

  QStringList args = argumentos(app->orden, ruta_documento);
  // The extra parameters follow the document; splitCommand honours double quotes, so a quoted
  // parameter with blanks stays whole.
  if (!parametros.empty()) args << QProcess::splitCommand(QString::fromStdString(parametros));
  QProcess proceso;
  proceso.setProgram(app->programa);
  proceso.setArguments(args);
  if (!carpeta.empty()) proceso.setWorkingDirectory(QString::fromStdString(texto_utf8(carpeta)));
  proceso.setStandardInputFile(QProcess::nullDevice());
  // A detached start reports only whether the program could be launched, not whether it managed to
  // show the document.
  return proceso.startDetached() ? respuesta_correcta : respuesta_fichero_no_encontrado;
}

}  // namespace kolmatra
