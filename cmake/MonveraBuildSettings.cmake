# Texts fixed when the component and the demo program are built. The defaults are neutral
# placeholders; a maker sets their own with -D on the first configure.
set(MONVERA_COPYRIGHT_PREFIX "© 2026 by" CACHE STRING "The copyright prefix of the About box's line")
set(MONVERA_AUTHOR_NAME "E. Muster" CACHE STRING "The author's name, a mail link in the About box")
set(MONVERA_AUTHOR_EMAIL "e.muster@musterfirma.example" CACHE STRING "The author's e-mail address")
set(MONVERA_MAKER_NAME "Musterfirma" CACHE STRING "The maker's name, a web link in the About box")
set(MONVERA_MAKER_WEB "http://www.musterfirma.example/" CACHE STRING "The maker's web address")
set(MONVERA_MAKER_EMAIL "info@musterfirma.example" CACHE STRING "The maker's contact e-mail address")
set(MONVERA_MAKER_COPYRIGHT "Copyright © 2026 Musterfirma" CACHE STRING
    "The maker's copyright line: the status bar and the component's information box")
set(MONVERA_LICENCE_NOTE "Diese Komponente ist Freeware und darf kostenlos benutzt werden." CACHE STRING
    "The licence note of the component's information box")

# Configures `template` into the target's build folder, with every setting also available as
# <NAME>_LITERAL: the text escaped for a C++ string literal.
function(monvera_configure_build_settings target template output)
    foreach(name COPYRIGHT_PREFIX AUTHOR_NAME AUTHOR_EMAIL MAKER_NAME MAKER_WEB MAKER_EMAIL MAKER_COPYRIGHT
                 LICENCE_NOTE)
        string(REPLACE "\\" "\\\\" escaped "${MONVERA_${name}}")
        string(REPLACE "\"" "\\\"" escaped "${escaped}")
        set(MONVERA_${name}_LITERAL "${escaped}")
    endforeach()
    set(directory "${CMAKE_CURRENT_BINARY_DIR}/generated")
    configure_file(${template} "${directory}/${output}" @ONLY)
    target_include_directories(${target} PRIVATE "${directory}")
endfunction()
