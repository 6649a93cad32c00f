# The package's Debian changelog, written from CHANGELOG.md: one entry for each release heading
# "## [VERSION] - YYYY-MM-DD", newest first, dated by it. What each release changed stays in
# CHANGELOG.md, which the package carries as changelog.gz.
function(write_debian_changelog changelog_md package version revision maintainer out_file)
    file(STRINGS "${changelog_md}" headings REGEX "^## \\[[^]]+\\] - ")
    set(entries "")
    set(newest "")
    foreach(heading IN LISTS headings)
        if(NOT heading MATCHES "^## \\[([0-9][0-9A-Za-z.+~]*)\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
            message(FATAL_ERROR "${changelog_md}: a release heading the package cannot date: ${heading}")
        endif()
        set(release "${CMAKE_MATCH_1}")
        debian_date(date ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
        if(newest STREQUAL "")
            set(newest "${release}")
        endif()
        string(APPEND entries "${package} (${release}-${revision}) unstable; urgency=medium\n\n"
                              "  * Packaged from the release ${release}; its changes are in\n"
                              "    /usr/share/doc/${package}/changelog.gz.\n\n"
                              " -- ${maintainer}  ${date}\n\n")
    endforeach()
    if(NOT newest STREQUAL version)
        message(FATAL_ERROR "The package is of version ${version}, but the newest release in "
                            "${changelog_md} is '${newest}': add the release's heading first.")
    endif()
    string(REGEX REPLACE "\n\n$" "\n" entries "${entries}")
    file(WRITE "${out_file}" "${entries}")
endfunction()

# The date as Debian's changelog writes it, at midnight UTC: "Sun, 13 Dec 2026 00:00:00 +0000".
# The weekday by Sakamoto's method, 0 for Sunday.
function(debian_date out year month day)
    math(EXPR m "${month}")  # without its leading zero
    math(EXPR d "${day}")
    set(y ${year})
    if(m LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${m} - 1")
    list(GET offsets ${index} offset)
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
