#pragma once
// The parameter file of the default set in the normal regime, byte for byte:
// the reference that the writer and the dialog's save command must produce.

namespace faldoran::test {

inline constexpr char kDefaultParamFile[] =
    " 6.00000000000000E-0001\r\n"
    " 6.00000000000000E-0001\r\n"
    " 2.65000000000000E+0003\r\n"
    " 4.00000000000000E-0001\r\n"
    " 4.00000000000000E-0001\r\n"
    " 1.00000000000000E+0004\r\n"
    " 4.00000000000000E+0007\r\n"
    " 1.00000000000000E-0004\r\n"
    " 5.00000000000000E-0001\r\n"
    "1\r\n";

}  // namespace faldoran::test
