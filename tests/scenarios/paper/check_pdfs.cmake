# Runs paper_pdf.scn (RUNNER, SCENARIO) writing its PDFs into DIR, then reads them back with
# pdftotext and pdfinfo: the figures, the headings repeated on every page, the page numbers, and
# every figure of the comparison the scenario prints, whole with its sign.
# The texts are kept in DIR/*.txt, for comparing the runs of each locale.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${RUNNER} ${SCENARIO} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scenario failed (${status}):\n${out}${err}")
endif()
if(EXISTS ${DIR}/no)
  message(FATAL_ERROR "a PDF that could not be written left ${DIR}/no behind")
endif()

# The text of a PDF on one line, runs of blanks as one blank; its page count.
function(read_pdf name)
  execute_process(COMMAND pdftotext -layout ${DIR}/${name}.pdf - RESULT_VARIABLE status OUTPUT_VARIABLE text)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext could not read ${name}.pdf")
  endif()
  file(WRITE ${DIR}/${name}.txt "${text}")
  string(ASCII 12 form_feed)
  string(REPLACE "${form_feed}" " " text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  set(text "${text}" PARENT_SCOPE)
  execute_process(COMMAND pdfinfo ${DIR}/${name}.pdf OUTPUT_VARIABLE info)
  string(REGEX MATCH "Pages: +([0-9]+)" found "${info}")
  set(pages ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

function(expect_text name)
  foreach(want ${ARGN})
    string(FIND "${text}" "${want}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${name}.pdf lacks \"${want}\"")
    endif()
  endforeach()
endfunction()

function(count_of what out)
  string(REGEX MATCHALL "${what}" found "${text}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# 121 500 at 3,5 % over 360 terms, 1 000 of expenses in the amount and 500 added to it.
set(headings "TERMINI QUOTA CAP.AMORTIZ. INTERESSOS CAP.PENDT.")
foreach(name renovar renovar_desfasat)
  read_pdf(${name})
  expect_text(${name}
    "QUOTAMIRA · Pantalla 2 · RENOVAR HIPOTECA ACTUAL"
    "Import de partida 121.000,00 €"
    "Despeses (incloses a l'import de partida) 1.000,00 €"
    "Import addicional 500,00 €"
    "Import nou (capital del préstec) 121.500,00 €"
    "Terminis 360"
    "Tipus d'interès anual 3,50 %"
    "Quota mensual 545,62 €"
    "Total amortitzat 121.502,28 €"
    "Total interessos 74.920,92 €"
    "Total pagat 196.423,20 €"
    "Cost anual efectiu, amb les despeses:"
    "${headings} 1 545,62 191,20 354,42 121.308,80 "
    " 360 545,62 544,04 1,58 -2,28 "
    "Pàgina 1 de ${pages}"
    "Pàgina ${pages} de ${pages}")
  count_of("${headings}" repeated)
  if(NOT pages GREATER 1 OR NOT repeated EQUAL pages)
    message(SEND_ERROR "${name}.pdf: ${pages} pages, the column headings ${repeated} times")
  endif()
endforeach()
read_pdf(renovar)
string(FIND "${text}" "Atenció" warned)
if(NOT warned EQUAL -1)
  message(SEND_ERROR "renovar.pdf says it is out of date")
endif()
read_pdf(renovar_desfasat)
expect_text(renovar_desfasat "Atenció: les caselles d'aquesta simulació han canviat després d'aquest càlcul")

read_pdf(comparativa)
expect_text(comparativa
  "Comparativa: quant pagaré en total amb cada opció?"
  "Situació actual 760,03 "
  "Renovar hipoteca (pantalla 2) 545,62 -214,41 196.423,20 "
  "La més barata en total:"
  "Pàgina 1 de ${pages}")
execute_process(COMMAND pdfimages -list ${DIR}/comparativa.pdf OUTPUT_VARIABLE images)
string(REGEX MATCHALL " image " charts "${images}")
list(LENGTH charts chart_count)
if(NOT chart_count EQUAL 1)
  message(SEND_ERROR "comparativa.pdf has ${chart_count} pictures, expected the charts")
endif()

# Each figure the scenario printed is in the PDF whole: between blanks, its sign and every digit.
read_pdf(comparativa_milions)
string(REGEX MATCHALL "frmComparativa\\.GridComparativa\\[[0-9],[0-9]\\] = [^\n]*" printed "${out}")
set(millions 0)
foreach(line ${printed})
  string(REGEX REPLACE "^[^=]*= " "" figure "${line}")
  if(figure STREQUAL "")
    continue()
  endif()
  string(FIND " ${text} " " ${figure} " at)
  if(at EQUAL -1)
    message(SEND_ERROR "comparativa_milions.pdf lacks \"${figure}\" whole")
  endif()
  if(figure MATCHES "^[-+]?([2-9][0-9]|[1-9][0-9][0-9])\\.[0-9][0-9][0-9]\\.[0-9][0-9][0-9],")
    math(EXPR millions "${millions} + 1")
  endif()
endforeach()
if(millions LESS 2)
  message(SEND_ERROR "the scenario printed ${millions} figures over twenty millions:\n${out}")
endif()

read_pdf(estalvis)
expect_text(estalvis
  "Tinc diners per avançar: quin deute pago abans, i com?"
  "Hipoteca · Import a avançar: 10000 · Després del pagament número: 13 · Comissió (%): 0,25"
  "Sense avançar 794,83 227 180.424,84 36.774,75 "
  "Reduint la quota 739,49 227 177.889,23 34.215,32 2.560,61 25,00 2.535,61 "
  "Reduint el termini 794,83 208 174.723,98 31.048,89 5.725,86 25,00 5.700,86 "
  "Reduint el termini estalvies més: 5.700,86 € nets"
  "Import extra cada mes: 150"
  "Hipoteca 150.000,00 2,50 % 240 151 151 "
  "Primer el tipus més alt 151 27.055,71 187.055,71 14.854,41 "
  "el millor ordre és «Primer el tipus més alt»"
  "Pàgina 1 de ${pages}")
execute_process(COMMAND pdfimages -list ${DIR}/estalvis.pdf OUTPUT_VARIABLE images)
string(REGEX MATCHALL " image " charts "${images}")
list(LENGTH charts chart_count)
if(NOT chart_count EQUAL 1)
  message(SEND_ERROR "estalvis.pdf has ${chart_count} pictures, expected the chart")
endif()

read_pdf(estres)
expect_text(estres
  "I si pugen els tipus? La quota de cada opció amb l'Euríbor més alt"
  "Situació actual 1.094,83 — 1.169,97 — 1.248,97 — 1.331,80 — 238.906,91 +36.996,79 "
  "Préstecs actuals amb tipus variable (pantalla 1): Hipoteca"
  "Renovar hipoteca (pantalla 2): Variable · Anys a tipus "
  "Préstec personal nou (pantalla 3): Fix"
  "Pàgina 1 de ${pages}")
execute_process(COMMAND pdfimages -list ${DIR}/estres.pdf OUTPUT_VARIABLE images)
string(REGEX MATCHALL " image " charts "${images}")
list(LENGTH charts chart_count)
if(NOT chart_count EQUAL 1)
  message(SEND_ERROR "estres.pdf has ${chart_count} pictures, expected the chart")
endif()
