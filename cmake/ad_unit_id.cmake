# SPDX-License-Identifier: MIT
# The advertising ad-unit identifier is a build setting. It has the form the network issues:
# an 11-character publisher prefix, 16 digits, a slash and 10 digits (38 characters). The tree
# holds only a placeholder of that form; a release build passes the real one.
set(WHEELWRIGHT_AD_UNIT_ID "ca-app-pub-0000000000000000/0000000000"
    CACHE STRING "Advertising ad-unit identifier (ca-app-pub-NNNNNNNNNNNNNNNN/NNNNNNNNNN)")

# Sets ${result} to an empty string when `value` is well formed, else to what is wrong.
function(wheelwright_ad_unit_id_fault value result)
    string(LENGTH "${value}" length)
    set(fault "")
    if(NOT length EQUAL 38)
        set(fault "it has ${length} characters, not 38")
    else()
        string(SUBSTRING "${value}" 0 11 prefix)
        string(SUBSTRING "${value}" 11 16 publisher)
        string(SUBSTRING "${value}" 27 1 slash)
        string(SUBSTRING "${value}" 28 10 unit)
        if(NOT prefix MATCHES "^[A-Za-z-]+$")
            set(fault "the first 11 characters are not a publisher prefix")
        elseif(NOT publisher MATCHES "^[0-9]+$")
            set(fault "characters 12 to 27 are not 16 digits")
        elseif(NOT slash STREQUAL "/")
            set(fault "character 28 is not a slash")
        elseif(NOT unit MATCHES "^[0-9]+$")
            set(fault "the last 10 characters are not digits")
        endif()
    endif()
    set(${result} "${fault}" PARENT_SCOPE)
endfunction()

wheelwright_ad_unit_id_fault("${WHEELWRIGHT_AD_UNIT_ID}" ad_unit_fault)
if(ad_unit_fault)
    message(FATAL_ERROR "WHEELWRIGHT_AD_UNIT_ID '${WHEELWRIGHT_AD_UNIT_ID}' is malformed: ${ad_unit_fault}")
endif()
