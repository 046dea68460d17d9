#include "app/system_error.h"

#include <cerrno>

namespace daimo {

std::string systemErrorText(int error) {
    switch (error) {
    case ENOENT:
        return "没有这个文件或文件夹";
    case EACCES:
        return "没有权限";
    case EPERM:
        return "不允许此操作";
    case EISDIR:
        return "这是一个文件夹";
    case ENOTDIR:
        return "路径中有一项不是文件夹";
    case ENOSPC:
        return "磁盘空间不足";
    case EDQUOT:
        return "超出磁盘配额";
    case EFBIG:
        return "文件超出允许的大小";
    case EROFS:
        return "文件系统是只读的";
    case ELOOP:
        return "符号链接层次过多";
    case ENAMETOOLONG:
        return "文件名过长";
    case EEXIST:
        return "文件已存在";
    case EIO:
        return "磁盘读写出错";
    case EMFILE:
    case ENFILE:
        return "打开的文件过多";
    case ENOMEM:
        return "内存不足";
    case EBUSY:
        return "文件或设备正忙";
    case ETXTBSY:
        return "文件正被使用";
    case EXDEV:
        return "不能跨文件系统移动";
    case EAGAIN:
        return "暂时无法读写，请重试";
    case EINTR:
        return "操作被中断";
    case EINVAL:
        return "参数无效";
    case ENXIO:
    case ENODEV:
        return "没有这个设备";
    case EBADF:
        return "文件已关闭";
    case EPIPE:
        return "管道的另一端已关闭";
    case EMLINK:
        return "链接过多";
    case ESTALE:
        return "网络文件已失效";
    default:
        return "系统错误 " + std::to_string(error);
    }
}

} // namespace daimo
