/*
 * Maps errno numbers to short messages for users, with one message for numbers that mean the same
 * to them.
 */
#include "platform/system/Error.h"

#include <cerrno>
#include <cstring>

// The number is passed in, not read from errno, so the value of a std::error_code from a file
// operation serves as well.
CString SystemErrorText(int number)
{
    switch (number) {
    case ENOENT:
        return L"没有这个文件或文件夹";
    case EACCES:
    case EPERM:
        return L"没有权限";
    case EISDIR:
        return L"这是文件夹，不是文件";
    case ENOTDIR:
        return L"路径中有一项不是文件夹";
    case ENOSPC:
        return L"磁盘已满";
    case EDQUOT:
        return L"超出了磁盘配额";
    case EFBIG:
        return L"文件超出了允许的大小";
    case EROFS:
        return L"文件系统是只读的";
    case EMFILE:
    case ENFILE:
        return L"打开的文件太多";
    case EEXIST:
        return L"文件已存在";
    case ENAMETOOLONG:
        return L"文件名太长";
    case EBUSY:
    case ETXTBSY:
        return L"文件正被占用";
    case EIO:
        return L"磁盘读写出错";
    case ENOMEM:
        return L"内存不足";
    default:
        return CString::FromUtf8(std::strerror(number));
    }
}
