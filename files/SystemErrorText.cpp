#include "SystemErrorText.h"

#include <cerrno>

namespace faldoran {

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOSPC: return "no queda espacio en el dispositivo";
    case EDQUOT: return "se ha superado la cuota de disco";
    case EFBIG: return "el archivo es demasiado grande";
    case EACCES: return "permiso denegado";
    case EPERM: return "operación no permitida";
    case EROFS: return "el sistema de archivos es de solo lectura";
    case ENOENT: return "no existe el archivo o la carpeta";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EISDIR: return "es una carpeta";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case ELOOP: return "demasiados niveles de enlaces simbólicos";
    case EMFILE:
    case ENFILE: return "demasiados archivos abiertos";
    case EIO: return "error de entrada/salida";
    case EPIPE: return "la tubería está rota";
    case EBUSY: return "el dispositivo o recurso está ocupado";
    case ETXTBSY: return "el archivo está en uso";
    case EXDEV: return "el destino está en otro sistema de archivos";
    case EINVAL: return "argumento no válido";
    default: return "error del sistema " + std::to_string(error);
  }
}

}  // namespace faldoran
