# The package's copyright file in Debian's machine-readable format, written from LICENSE so that
# the licence is stated once: its "Copyright (c) YEARS HOLDER" line, its terms (from "Permission is
# hereby granted" to the end of the warranty paragraph) and what follows them as a comment.
function(write_debian_copyright license_file out_file)
    file(READ "${license_file}" text)
    if(NOT text MATCHES "Copyright \\(c\\) ([^\n]+)\n")
        message(FATAL_ERROR "${license_file} has no \"Copyright (c)\" line")
    endif()
    set(holder "${CMAKE_MATCH_1}")
    string(FIND "${text}" "Permission is hereby granted" terms_start)
    string(FIND "${text}" "SOFTWARE.\n\n" terms_end)
    if(terms_start EQUAL -1 OR terms_end LESS terms_start)
        message(FATAL_ERROR "${license_file} does not hold the MIT licence's terms")
    endif()
    math(EXPR terms_length "${terms_end} + 9 - ${terms_start}")
    string(SUBSTRING "${text}" ${terms_start} ${terms_length} terms)
    math(EXPR rest_start "${terms_end} + 11")
    string(SUBSTRING "${text}" ${rest_start} -1 comment)
    string(STRIP "${comment}" comment)

    # A field's continuation lines start with a blank; an empty one is written " .".
    foreach(name terms comment)
        string(REPLACE "\n\n" "\n.\n" ${name} "${${name}}")
        string(REPLACE "\n" "\n " ${name} "${${name}}")
    endforeach()
    # Debian's name for the MIT licence in this wording is Expat: "MIT" names several texts.
    file(WRITE "${out_file}"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Sotsugyo
Comment: ${comment}

Files: *
Copyright: ${holder}
License: Expat

License: Expat
 ${terms}
Comment: The MIT licence of the project's LICENSE file.
")
endfunction()
