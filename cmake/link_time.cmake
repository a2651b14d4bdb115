# SPDX-License-Identifier: GPL-3.0-or-later
# Link-time optimisation of the same builds as the profile-guided one. A
# frame's path crosses every layer's library: one particle's draw alone goes
# through the class library, the drawing services and the handle table. Only
# at link time can the calls between them be inlined and the code the frame
# runs be laid out together. The whole frame on the screen in memory took
# about a tenth less with it, with its caches warm and with them emptied.
# profile.cmake, included first, tells which builds those are.
option(TOURBELIN_LTO "Optimise across the libraries at link time (g++ Release and RelWithDebInfo builds)"
       ${profile_by_default})
if(TOURBELIN_LTO)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT link_time_supported OUTPUT link_time_output LANGUAGES CXX)
    if(link_time_supported)
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    else()
        message(WARNING "No link-time optimisation with this toolchain: ${link_time_output}")
    endif()
endif()
