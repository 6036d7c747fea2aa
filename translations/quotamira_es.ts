<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ca_ES">
<context>
    <name>Form2</name>
    <message>
        <source>Sortir de l&apos;aplicació. Desitja continuar?</source>
        <translation>Salir de la aplicación. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Hi ha xifres que no s&apos;han desat. Desitja desar-les abans de sortir?</source>
        <translation>Hay cifras que no se han guardado. ¿Desea guardarlas antes de salir?</translation>
    </message>
    <message>
        <source>Instruccions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Què estic pagant de prèstecs?</source>
        <translation>¿Qué estoy pagando de préstamos?</translation>
    </message>
    <message>
        <source>Què em costaria demanar una nova hipoteca o renovar l&apos;actual?</source>
        <translation>¿Qué me costaría pedir una nueva hipoteca o renovar la actual?</translation>
    </message>
    <message>
        <source>Què em costaria demanar un préstec personal?</source>
        <translation>¿Qué me costaría pedir un préstamo personal?</translation>
    </message>
    <message>
        <source>Què em costaria reagrupar els meus préstecs en un préstec hipotecari?</source>
        <translation>¿Qué me costaría reagrupar mis préstamos en un préstamo hipotecario?</translation>
    </message>
    <message>
        <source>Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos</source>
        <translation>Conoce el porcentaje de la cuota mensual de tus préstamos sobre tus ingresos</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ajuda Links d&apos; interès</source>
        <translation>Ayuda: enlaces de interés</translation>
    </message>
    <message>
        <source>Compara el cost total</source>
        <translation>Comparar el coste total</translation>
    </message>
    <message>
        <source>Comparativa: quant pagaré en total amb cada opció?</source>
        <translation>Comparativa: ¿cuánto pagaré en total con cada opción?</translation>
    </message>
    <message>
        <source>Sortir del programa</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Desa</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Desa com a...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Obre...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Llengua del programa</source>
        <translation>Idioma del programa</translation>
    </message>
    <message>
        <source>La llengua no ha canviat: les xifres no es podrien refer igual. %1</source>
        <translation>El idioma no ha cambiado: las cifras no se podrían rehacer igual. %1</translation>
    </message>
    <message>
        <source>I si pugen els tipus?</source>
        <translation>¿Y si suben los tipos?</translation>
    </message>
    <message>
        <source>La quota de cada opció si l&apos;Euríbor puja 1, 2 o 3 punts</source>
        <translation>La cuota de cada opción si el Euríbor sube 1, 2 o 3 puntos</translation>
    </message>
    <message>
        <source>Avançar pagaments</source>
        <translation>Adelantar pagos</translation>
    </message>
    <message>
        <source>Tinc diners per avançar: quin deute pago abans, i com?</source>
        <translation>Tengo dinero para adelantar: ¿qué deuda pago antes, y cómo?</translation>
    </message>
</context>
<context>
    <name>Quotamira</name>
    <message>
        <source>La llengua «%1» no és cap de les que coneix el programa: ca, es o en.</source>
        <translation>El idioma «%1» no es ninguno de los que conoce el programa: ca, es o en.</translation>
    </message>
    <message>
        <source>No hi ha prou memòria per acabar l&apos;operació.</source>
        <translation>No hay memoria suficiente para terminar la operación.</translation>
    </message>
    <message>
        <source>S&apos;ha produït un error inesperat.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <source>Llengua del programa: ca, es o en.</source>
        <translation>Idioma del programa: ca, es o en.</translation>
    </message>
    <message>
        <source>LLENGUA</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Calculadora de préstecs per a les llars.</source>
        <translation>Calculadora de préstamos para los hogares.</translation>
    </message>
    <message>
        <source>FITXER</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Fitxer de la llar (.quotamira) que s&apos;obre en començar.</source>
        <translation>Archivo del hogar (.quotamira) que se abre al empezar.</translation>
    </message>
    <message>
        <source>[FITXER]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>La casella &quot;%1&quot; és buida. Introdueixi-hi un import.</source>
        <translation>La casilla &quot;%1&quot; está vacía. Introduzca un importe.</translation>
    </message>
    <message>
        <source>La casella &quot;%1&quot; no conté un nombre vàlid: &quot;%2&quot;. Escrigui només xifres i una coma per als decimals.</source>
        <translation>La casilla &quot;%1&quot; no contiene un número válido: &quot;%2&quot;. Escriba solo cifras y una coma para los decimales.</translation>
    </message>
    <message>
        <source>Generar full de càlcul</source>
        <translation>Generar hoja de cálculo</translation>
    </message>
    <message>
        <source>Generar full Excel amb les dades presentades a la pantalla</source>
        <translation>Generar una hoja Excel con los datos mostrados en la pantalla</translation>
    </message>
    <message>
        <source>Desa el full de càlcul com a...</source>
        <translation>Guardar hoja de cálculo...</translation>
    </message>
    <message>
        <source>Desa el full de càlcul amb les dades d&apos;aquesta pantalla on triïs</source>
        <translation>Guarda la hoja de cálculo con los datos de esta pantalla donde elijas</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: l&apos;import nou, els terminis o el tipus d&apos;interès no són nombres.</source>
        <translation>El cálculo del panel «%1» no se puede rehacer: el importe nuevo, los plazos o el tipo de interés no son números.</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: el tipus d&apos;interès, arrodonit a dos decimals, és 0.</source>
        <translation>El cálculo del panel «%1» no se puede rehacer: el tipo de interés, redondeado a dos decimales, es 0.</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: el nombre de terminis és fora de l&apos;interval d&apos;1 a %2.</source>
        <translation>El cálculo del panel «%1» no se puede rehacer: el número de plazos está fuera del intervalo de 1 a %2.</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: la quota no es pot calcular.</source>
        <translation>El cálculo del panel «%1» no se puede rehacer: la cuota no se puede calcular.</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: %2</source>
        <translation>El cálculo del panel «%1» no se puede rehacer: %2</translation>
    </message>
    <message>
        <source>El càlcul de percentatges no es pot refer.</source>
        <translation>El cálculo de porcentajes no se puede rehacer.</translation>
    </message>
    <message>
        <source>El càlcul de percentatges no es pot refer: %1</source>
        <translation>El cálculo de porcentajes no se puede rehacer: %1</translation>
    </message>
    <message>
        <source>Gràfic</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Imprimeix...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Desa en PDF...</source>
        <translation>Guardar en PDF...</translation>
    </message>
    <message>
        <source>Calculadora del cost dels préstecs</source>
        <extracomment>Desktop entry: the kind of program, shown under or instead of its name in menus.</extracomment>
        <translation>Calculadora del coste de los préstamos</translation>
    </message>
    <message>
        <source>Coneix què et costen els préstecs de la llar i què et costaria canviar-los</source>
        <extracomment>Desktop entry: the tooltip of the program in menus.</extracomment>
        <translation>Conoce lo que te cuestan los préstamos del hogar y lo que te costaría cambiarlos</translation>
    </message>
    <message>
        <source>préstec;hipoteca;quota;deute;finances;</source>
        <extracomment>Desktop entry: words a menu search finds the program by. Each one ends with a semicolon.</extracomment>
        <translation>préstamo;hipoteca;cuota;deuda;finanzas;</translation>
    </message>
    <message>
        <source>Coneix què et costen els préstecs de la llar</source>
        <extracomment>Software centre: one line under the program&apos;s name.</extracomment>
        <translation>Conoce lo que te cuestan los préstamos del hogar</translation>
    </message>
    <message>
        <source>Quotamira ajuda les llars de Catalunya a veure què els costen avui els préstecs i què els costaria canviar-los: renovar la hipoteca o demanar-ne una de nova, demanar un préstec personal o reagrupar tots els deutes en una hipoteca. A partir de les dades dels últims rebuts, mostra les quotes mensuals, els quadres d&apos;amortització i quina part dels ingressos mensuals es destina a pagar préstecs.</source>
        <extracomment>Software centre: the description&apos;s first paragraph.</extracomment>
        <translation>Quotamira ayuda a los hogares de Cataluña a ver lo que les cuestan hoy los préstamos y lo que les costaría cambiarlos: renovar la hipoteca o pedir una nueva, pedir un préstamo personal o reagrupar todas las deudas en una hipoteca. A partir de los datos de los últimos recibos, muestra las cuotas mensuales, los cuadros de amortización y qué parte de los ingresos mensuales se destina a pagar préstamos.</translation>
    </message>
    <message>
        <source>Cada pas es pot exportar a un full de càlcul, i les xifres de la llar es poden desar en un fitxer propi. El programa parla català, castellà i anglès.</source>
        <extracomment>Software centre: the description&apos;s second paragraph.</extracomment>
        <translation>Cada paso se puede exportar a una hoja de cálculo, y las cifras del hogar se pueden guardar en un archivo propio. El programa habla catalán, castellano e inglés.</translation>
    </message>
    <message>
        <source>Pantalla 1: els préstecs que la llar té avui, a partir dels últims rebuts</source>
        <extracomment>Software centre: caption of the screenshot of screen 1.</extracomment>
        <translation>Pantalla 1: los préstamos que el hogar tiene hoy, a partir de los últimos recibos</translation>
    </message>
    <message>
        <source>Pantalla 2: renovar la hipoteca o demanar-ne una de nova, amb el quadre d&apos;amortització</source>
        <extracomment>Software centre: caption of the screenshot of screen 2.</extracomment>
        <translation>Pantalla 2: renovar la hipoteca o pedir una nueva, con el cuadro de amortización</translation>
    </message>
    <message>
        <source>Fitxer de la llar de Quotamira</source>
        <extracomment>File manager: the kind of a .quotamira file.</extracomment>
        <translation>Archivo del hogar de Quotamira</translation>
    </message>
    <message>
        <source>Els cinc passos: què es paga avui pels préstecs, renovar la hipoteca o demanar-ne una de nova, un préstec personal nou, reagrupar tots els deutes en una hipoteca i quina part dels ingressos es destina a quotes.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>Los cinco pasos: lo que se paga hoy por los préstamos, renovar la hipoteca o pedir una nueva, un préstamo personal nuevo, reagrupar todas las deudas en una hipoteca y qué parte de los ingresos se destina a cuotas.</translation>
    </message>
    <message>
        <source>Cada pas s&apos;exporta a un llibre de full de càlcul (.xlsx), que s&apos;obre amb el programa de fulls de càlcul de l&apos;escriptori.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>Cada paso se exporta a un libro de hoja de cálculo (.xlsx), que se abre con el programa de hojas de cálculo del escritorio.</translation>
    </message>
    <message>
        <source>Gràfics, impressió i PDF dels quadres d&apos;amortització i de la comparació de totes les opcions.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>Gráficos, impresión y PDF de los cuadros de amortización y de la comparación de todas las opciones.</translation>
    </message>
    <message>
        <source>Les xifres de la llar es desen en un fitxer propi (.quotamira), que s&apos;obre des del gestor de fitxers.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>Las cifras del hogar se guardan en un archivo propio (.quotamira), que se abre desde el gestor de archivos.</translation>
    </message>
    <message>
        <source>Tots els textos en català, castellà i anglès, segons la llengua de l&apos;escriptori o l&apos;opció --lang.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>Todos los textos en catalán, castellano e inglés, según el idioma del escritorio o la opción --lang.</translation>
    </message>
    <message>
        <source>El menú principal: instruccions, els cinc passos, ajuda, enllaços, sortida i la llengua del programa</source>
        <extracomment>Software centre: caption of the screenshot of the main menu.</extracomment>
        <translation>El menú principal: instrucciones, los cinco pasos, ayuda, enlaces, salida y el idioma del programa</translation>
    </message>
    <message>
        <source>Quota de </source>
        <translation>Cuota de </translation>
    </message>
    <message>
        <source>Quota de %1 € </source>
        <translation>Cuota de %1 € </translation>
    </message>
    <message>
        <source>Veure detall</source>
        <translation>Ver detalle</translation>
    </message>
    <message>
        <source>Gràfic del capital pendent i del que es paga cada any</source>
        <translation>Gráfico del capital pendiente y de lo que se paga cada año</translation>
    </message>
    <message>
        <source>Imprimeix les dades i el quadre d&apos;amortització</source>
        <translation>Imprime los datos y el cuadro de amortización</translation>
    </message>
    <message>
        <source>Desa les dades i el quadre d&apos;amortització en un fitxer PDF</source>
        <translation>Guarda los datos y el cuadro de amortización en un archivo PDF</translation>
    </message>
    <message>
        <source>Total Amortitzat</source>
        <translation>Total amortizado</translation>
    </message>
    <message>
        <source>Total Interessos</source>
        <translation>Total intereses</translation>
    </message>
    <message>
        <source>Import nou</source>
        <translation>Importe nuevo</translation>
    </message>
    <message>
        <source>Terminis</source>
        <translation>Plazos</translation>
    </message>
    <message>
        <source>% Interès</source>
        <translation>% Interés</translation>
    </message>
    <message>
        <source>Introdueixi un import</source>
        <translation>Introduzca un importe</translation>
    </message>
    <message>
        <source>Introdueixi el nombre de terminis</source>
        <translation>Introduzca el número de plazos</translation>
    </message>
    <message>
        <source>Introdueixi el tipus d&apos;interès anual (%)</source>
        <translation>Introduzca el tipo de interés anual (%)</translation>
    </message>
    <message>
        <source>Introdueixi el nombre de terminis (d&apos;1 a %1)</source>
        <translation>Introduzca el número de plazos (de 1 a %1)</translation>
    </message>
    <message>
        <source>La casella &quot;%1&quot; conté un import negatiu: &quot;%2&quot;. Una simulació parteix d&apos;un import de 0 o més.</source>
        <translation>La casilla &quot;%1&quot; contiene un importe negativo: &quot;%2&quot;. Una simulación parte de un importe de 0 o más.</translation>
    </message>
    <message>
        <source>Amb l&apos;import de la casella &quot;%1&quot;, l&apos;import nou és massa gran per escriure&apos;l. Introdueixi-hi un import més petit.</source>
        <translation>Con el importe de la casilla &quot;%1&quot;, el importe nuevo es demasiado grande para escribirlo. Introduzca un importe más pequeño.</translation>
    </message>
    <message>
        <source>L&apos;import de la casella &quot;%1&quot; és massa gran per calcular-ne la quota. Introdueixi-hi un import més petit.</source>
        <translation>El importe de la casilla &quot;%1&quot; es demasiado grande para calcular su cuota. Introduzca un importe más pequeño.</translation>
    </message>
    <message>
        <source>Desbordament: amb aquests terminis i aquest interès la quota no es pot calcular.</source>
        <translation>Desbordamiento: con estos plazos y este interés la cuota no se puede calcular.</translation>
    </message>
    <message>
        <source>Encara no s&apos;ha calculat la quota d&apos;aquesta simulació: premi primer el botó de calcular.</source>
        <translation>Todavía no se ha calculado la cuota de esta simulación: pulse primero el botón de calcular.</translation>
    </message>
    <message>
        <source>CAP.AMORTIZ.</source>
        <translation>CAP.AMORTIZ.</translation>
    </message>
    <message>
        <source>CAP.AMORTITZ.</source>
        <translation>CAP.AMORTIZ.</translation>
    </message>
    <message>
        <source>TERMINI</source>
        <translation>PLAZO</translation>
    </message>
    <message>
        <source>QUOTA</source>
        <translation>CUOTA</translation>
    </message>
    <message>
        <source>INTERESSOS</source>
        <translation>INTERESES</translation>
    </message>
    <message>
        <source>CAP.PENDT.</source>
        <translation>CAP.PEND.</translation>
    </message>
    <message>
        <source>CAP. AMORTITZAT</source>
        <translation>CAP. AMORTIZADO</translation>
    </message>
    <message>
        <source>CAP. PENDT.</source>
        <translation>CAP. PEND.</translation>
    </message>
    <message>
        <source>Pantalla 2</source>
        <translation>Pantalla 2</translation>
    </message>
    <message>
        <source>Pantalla 3</source>
        <translation>Pantalla 3</translation>
    </message>
    <message>
        <source>Pantalla 4</source>
        <translation>Pantalla 4</translation>
    </message>
    <message>
        <source>L&apos;import «%1» no és un nombre vàlid</source>
        <translation>El importe «%1» no es un número válido</translation>
    </message>
    <message>
        <source>Error # %1 se generó por %2</source>
        <translation>Error # %1 se generó por %2</translation>
    </message>
    <message>
        <source>Valor de fila no vàlid</source>
        <translation>Valor de fila no válido</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el full de càlcul.</source>
        <translation>No se ha podido guardar la hoja de cálculo.</translation>
    </message>
    <message>
        <source>%1 — * sense desar</source>
        <translation>%1 — * sin guardar</translation>
    </message>
    <message>
        <source>La carpeta no existeix.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>No hi té permís.</source>
        <translation>No tiene permiso.</translation>
    </message>
    <message>
        <source>El disc és ple.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>El fitxer no hi cap.</source>
        <translation>El archivo no cabe.</translation>
    </message>
    <message>
        <source>El disc és només de lectura.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>Ja hi ha una carpeta amb aquest nom.</source>
        <translation>Ya hay una carpeta con este nombre.</translation>
    </message>
    <message>
        <source>Una part del camí no és una carpeta.</source>
        <translation>Una parte de la ruta no es una carpeta.</translation>
    </message>
    <message>
        <source>El nom és massa llarg.</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>El camí passa per massa enllaços simbòlics.</source>
        <translation>La ruta pasa por demasiados enlaces simbólicos.</translation>
    </message>
    <message>
        <source>El disc ha donat un error de lectura o escriptura.</source>
        <translation>El disco ha dado un error de lectura o escritura.</translation>
    </message>
    <message>
        <source>El fitxer o la carpeta ja tenen massa enllaços.</source>
        <translation>El archivo o la carpeta ya tienen demasiados enlaces.</translation>
    </message>
    <message>
        <source>Hi ha massa fitxers oberts alhora; tanqui&apos;n algun i torni-ho a provar.</source>
        <translation>Hay demasiados archivos abiertos a la vez; cierre alguno y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>El fitxer està en ús.</source>
        <translation>El archivo está en uso.</translation>
    </message>
    <message>
        <source>Ja hi ha un fitxer amb aquest nom.</source>
        <translation>Ya hay un archivo con este nombre.</translation>
    </message>
    <message>
        <source>El sistema ha donat l&apos;error número %1.</source>
        <translation>El sistema ha dado el error número %1.</translation>
    </message>
    <message>
        <source>«%1» és un enllaç simbòlic d&apos;un altre usuari en una carpeta compartida: no se segueix, perquè podria fer sobreescriure un altre fitxer.</source>
        <translation>«%1» es un enlace simbólico de otro usuario en una carpeta compartida: no se sigue, porque podría hacer sobrescribir otro archivo.</translation>
    </message>
    <message>
        <source>Ja hi ha un fitxer especial amb aquest nom.</source>
        <translation>Ya hay un archivo especial con este nombre.</translation>
    </message>
    <message>
        <source>El fitxer és només de lectura.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>El camí ha canviat mentre es desava.</source>
        <translation>La ruta ha cambiado mientras se guardaba.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut escriure al disc.</source>
        <translation>No se ha podido escribir en el disco.</translation>
    </message>
    <message>
        <source>Cal un nom de fitxer.</source>
        <translation>Hace falta un nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 no és text UTF-8 vàlid.</source>
        <translation>%1 no es texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>%1 conté un caràcter de control (U+%2), que una casella no pot tenir.</source>
        <translation>%1 contiene un carácter de control (U+%2), que una casilla no puede tener.</translation>
    </message>
    <message>
        <source>%1 és massa llarg (més de %2 caràcters).</source>
        <translation>%1 es demasiado largo (más de %2 caracteres).</translation>
    </message>
    <message>
        <source>El text de la casella %1 de la pantalla %2</source>
        <translation>El texto de la casilla %1 de la pantalla %2</translation>
    </message>
    <message>
        <source>%1 no és un import que el programa pugui mostrar.</source>
        <translation>%1 no es un importe que el programa pueda mostrar.</translation>
    </message>
    <message>
        <source>%1 és negatiu.</source>
        <translation>%1 es negativo.</translation>
    </message>
    <message>
        <source>El camp %1 del càlcul del panell %2</source>
        <translation>El campo %1 del cálculo del panel %2</translation>
    </message>
    <message>
        <source>El càlcul del panell %1 parteix d&apos;un import nou que no és un import (%2).</source>
        <translation>El cálculo del panel %1 parte de un importe nuevo que no es un importe (%2).</translation>
    </message>
    <message>
        <source>El càlcul del panell %1 té un nombre de terminis fora de l&apos;interval d&apos;1 a %2 (%3).</source>
        <translation>El cálculo del panel %1 tiene un número de plazos fuera del intervalo de 1 a %2 (%3).</translation>
    </message>
    <message>
        <source>El càlcul del panell %1 té un tipus d&apos;interès que no és un nombre positiu (%2).</source>
        <translation>El cálculo del panel %1 tiene un tipo de interés que no es un número positivo (%2).</translation>
    </message>
    <message>
        <source>El càlcul del panell %1 té un tipus d&apos;interès que, arrodonit a dos decimals, és 0 (%2).</source>
        <translation>El cálculo del panel %1 tiene un tipo de interés que, redondeado a dos decimales, es 0 (%2).</translation>
    </message>
    <message>
        <source>La pantalla %1 no té cap casella %2 on es pugui escriure.</source>
        <translation>La pantalla %1 no tiene ninguna casilla %2 en la que se pueda escribir.</translation>
    </message>
    <message>
        <source>La pantalla %1 no té cap casella %2 que el programa calculi.</source>
        <translation>La pantalla %1 no tiene ninguna casilla %2 que calcule el programa.</translation>
    </message>
    <message>
        <source>Parla d&apos;una pantalla que aquest programa no té: %1.</source>
        <translation>Habla de una pantalla que este programa no tiene: %1.</translation>
    </message>
    <message>
        <source>Marca desfasada una casella calculada que la pantalla %1 no té: %2.</source>
        <translation>Marca como desfasada una casilla calculada que la pantalla %1 no tiene: %2.</translation>
    </message>
    <message>
        <source>Parla d&apos;un valor de pantalla que aquest programa no té: %1.</source>
        <translation>Habla de un valor de pantalla que este programa no tiene: %1.</translation>
    </message>
    <message>
        <source>El valor de pantalla %1 no és un import.</source>
        <translation>El valor de pantalla %1 no es un importe.</translation>
    </message>
    <message>
        <source>Parla d&apos;un panell de càlcul que aquest programa no té: %1.</source>
        <translation>Habla de un panel de cálculo que este programa no tiene: %1.</translation>
    </message>
    <message>
        <source>L&apos;import d&apos;ingressos del càlcul de percentatges</source>
        <translation>El importe de ingresos del cálculo de porcentajes</translation>
    </message>
    <message>
        <source>El càlcul de percentatges parteix d&apos;uns ingressos que no són un import positiu (%1).</source>
        <translation>El cálculo de porcentajes parte de unos ingresos que no son un importe positivo (%1).</translation>
    </message>
    <message>
        <source>El càlcul de percentatges parla d&apos;una casella que no coneix: %1.</source>
        <translation>El cálculo de porcentajes habla de una casilla que no conoce: %1.</translation>
    </message>
    <message>
        <source>El text de la casella %1 del càlcul de percentatges</source>
        <translation>El texto de la casilla %1 del cálculo de porcentajes</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser un objecte.</source>
        <translation>El campo %1 debería ser un objeto.</translation>
    </message>
    <message>
        <source>Hi falta el camp %1.</source>
        <translation>Falta el campo %1.</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser un text.</source>
        <translation>El campo %1 debería ser un texto.</translation>
    </message>
    <message>
        <source>El camp %1 no és text vàlid.</source>
        <translation>El campo %1 no es texto válido.</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser un nombre.</source>
        <translation>El campo %1 debería ser un número.</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser cert o fals.</source>
        <translation>El campo %1 debería ser verdadero o falso.</translation>
    </message>
    <message>
        <source>El fitxer no és un fitxer de Quotamira: no és JSON vàlid (%1 al byte %2).</source>
        <translation>El archivo no es un archivo de Quotamira: no es JSON válido (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>una seqüència d&apos;escapament que JSON no té, %1</source>
        <translation>una secuencia de escape que JSON no tiene, %1</translation>
    </message>
    <message>
        <source>un nombre mal escrit, %1</source>
        <translation>un número mal escrito, %1</translation>
    </message>
    <message>
        <source>El fitxer és massa gran (més d&apos;1 MiB); un fitxer de Quotamira no en fa mai tant.</source>
        <translation>El archivo es demasiado grande (más de 1 MiB); un archivo de Quotamira nunca ocupa tanto.</translation>
    </message>
    <message>
        <source>El fitxer és buit.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>El fitxer està incomplet: s&apos;acaba a mitges, potser perquè es va tallar en copiar-lo.</source>
        <translation>El archivo está incompleto: se acaba a medias, quizá porque se cortó al copiarlo.</translation>
    </message>
    <message>
        <source>El fitxer no és un fitxer de Quotamira: no és text UTF-8.</source>
        <translation>El archivo no es un archivo de Quotamira: no es texto UTF-8.</translation>
    </message>
    <message>
        <source>El fitxer no és un fitxer de Quotamira: no és JSON vàlid (error al byte %1).</source>
        <translation>El archivo no es un archivo de Quotamira: no es JSON válido (error en el byte %1).</translation>
    </message>
    <message>
        <source>El fitxer no és un fitxer de Quotamira: és JSON, però no hi diu %1.</source>
        <translation>El archivo no es un archivo de Quotamira: es JSON, pero no dice %1.</translation>
    </message>
    <message>
        <source>El fitxer no diu de quina versió del format és (camp %1).</source>
        <translation>El archivo no dice de qué versión del formato es (campo %1).</translation>
    </message>
    <message>
        <source>El fitxer és de la versió %1 del format, més nova que la que aquest programa sap llegir (%2.x). Obri&apos;l amb una versió més nova de Quotamira.</source>
        <translation>El archivo es de la versión %1 del formato, más nueva que la que este programa sabe leer (%2.x). Ábralo con una versión más nueva de Quotamira.</translation>
    </message>
    <message>
        <source>El fitxer és de la versió %1 del format, que aquest programa no sap llegir (llegeix la %2.x).</source>
        <translation>El archivo es de la versión %1 del formato, que este programa no sabe leer (lee la %2.x).</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser una llista de noms de casella.</source>
        <translation>El campo %1 debería ser una lista de nombres de casilla.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el fitxer %1. %2</source>
        <translation>No se ha podido guardar el archivo %1. %2</translation>
    </message>
    <message>
        <source>No es pot obrir el fitxer %1. %2</source>
        <translation>No se puede abrir el archivo %1. %2</translation>
    </message>
    <message>
        <source>El fitxer no existeix.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>No té permís per llegir-lo.</source>
        <translation>No tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>És una carpeta, no un fitxer.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>No és un fitxer normal.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Les dades farien un fitxer de més d&apos;1 MiB.</source>
        <translation>Los datos harían un archivo de más de 1 MiB.</translation>
    </message>
    <message>
        <source>No s&apos;ha trobat cap aplicació per obrir el full de càlcul. El fitxer és a: %1</source>
        <translation>No se ha encontrado ninguna aplicación para abrir la hoja de cálculo. El archivo está en: %1</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir el full de càlcul. El fitxer és a: %1</source>
        <translation>No se ha podido abrir la hoja de cálculo. El archivo está en: %1</translation>
    </message>
    <message>
        <source>Aquesta pantalla no té full de càlcul.</source>
        <translation>Esta pantalla no tiene hoja de cálculo.</translation>
    </message>
    <message>
        <source>Desitja desar el full de càlcul en una altra carpeta?</source>
        <translation>¿Desea guardar la hoja de cálculo en otra carpeta?</translation>
    </message>
    <message>
        <source>El rang %1 és massa gran.</source>
        <translation>El rango %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>La fila %1 és fora del full.</source>
        <translation>La fila %1 está fuera de la hoja.</translation>
    </message>
    <message>
        <source>La columna %1 és fora del full.</source>
        <translation>La columna %1 está fuera de la hoja.</translation>
    </message>
    <message>
        <source>El valor de %1 no pot ser de tipus booleà.</source>
        <translation>El valor de %1 no puede ser de tipo booleano.</translation>
    </message>
    <message>
        <source>El valor de %1 no pot ser de tipus nombre.</source>
        <translation>El valor de %1 no puede ser de tipo número.</translation>
    </message>
    <message>
        <source>El valor de %1 no pot ser de tipus text.</source>
        <translation>El valor de %1 no puede ser de tipo texto.</translation>
    </message>
    <message>
        <source>L&apos;adreça &quot;%1&quot; no és vàlida.</source>
        <translation>La dirección &quot;%1&quot; no es válida.</translation>
    </message>
    <message>
        <source>No es poden combinar files o columnes senceres.</source>
        <translation>No se pueden combinar filas o columnas enteras.</translation>
    </message>
    <message>
        <source>No es pot posar un valor a una fila o columna sencera.</source>
        <translation>No se puede poner un valor en una fila o columna entera.</translation>
    </message>
    <message>
        <source>Una fila no té amplada de columna.</source>
        <translation>Una fila no tiene ancho de columna.</translation>
    </message>
    <message>
        <source>El valor %1 no és vàlid per a %2.</source>
        <translation>El valor %1 no es válido para %2.</translation>
    </message>
    <message>
        <source>No es pot fer servir la carpeta %1 per als fulls de càlcul: %2.</source>
        <translation>No se puede usar la carpeta %1 para las hojas de cálculo: %2.</translation>
    </message>
    <message>
        <source>no s&apos;hi pot accedir</source>
        <translation>no se puede acceder a ella</translation>
    </message>
    <message>
        <source>és un enllaç simbòlic</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>no és una carpeta</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>és d&apos;un altre usuari</source>
        <translation>es de otro usuario</translation>
    </message>
    <message>
        <source>altres usuaris hi tenen accés</source>
        <translation>otros usuarios tienen acceso a ella</translation>
    </message>
    <message>
        <source>no se&apos;n poden posar els permisos</source>
        <translation>no se le pueden poner los permisos</translation>
    </message>
    <message>
        <source>no hi ha permís per crear-la</source>
        <translation>no hay permiso para crearla</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut crear</source>
        <translation>no se ha podido crear</translation>
    </message>
    <message>
        <source>no hi ha permís per crear-hi una carpeta</source>
        <translation>no hay permiso para crear una carpeta en ella</translation>
    </message>
    <message>
        <source>no s&apos;hi ha pogut crear una carpeta</source>
        <translation>no se ha podido crear una carpeta en ella</translation>
    </message>
    <message>
        <source>DETALLS SITUACIÓ ACTUAL</source>
        <translation>DETALLES SITUACIÓN ACTUAL</translation>
    </message>
    <message>
        <source>% TIPUS</source>
        <translation>% TIPO</translation>
    </message>
    <message>
        <source>CAP. INICIAL</source>
        <translation>CAP. INICIAL</translation>
    </message>
    <message>
        <source>TERMINIS</source>
        <translation>PLAZOS</translation>
    </message>
    <message>
        <source>INTERESSOS ACTUAL</source>
        <translation>INTERESES ACTUAL</translation>
    </message>
    <message>
        <source>CAP. AMORTITZAT.</source>
        <translation>CAP. AMORTIZADO.</translation>
    </message>
    <message>
        <source>QUOTA ACTUAL</source>
        <translation>CUOTA ACTUAL</translation>
    </message>
    <message>
        <source>CAP. PENDENT</source>
        <translation>CAP. PENDIENTE</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>DETALLS RENOVAR HIPOTECA</source>
        <translation>DETALLES RENOVAR HIPOTECA</translation>
    </message>
    <message>
        <source>DETALLS DEMANANDAR NOVA HIPOTECA</source>
        <translation>DETALLES PEDIR NUEVA HIPOTECA</translation>
    </message>
    <message>
        <source>RENOVANT HIPOTECA ACTUAL</source>
        <translation>RENOVANDO HIPOTECA ACTUAL</translation>
    </message>
    <message>
        <source>DEMANANT NOVA HIPOTECA</source>
        <translation>PIDIENDO NUEVA HIPOTECA</translation>
    </message>
    <message>
        <source>DEMANAR NOU PRÉSTEC</source>
        <translation>PEDIR NUEVO PRÉSTAMO</translation>
    </message>
    <message>
        <source>no hi ha permís per escriure-hi</source>
        <translation>no hay permiso para escribir en ella</translation>
    </message>
    <message>
        <source>el disc és ple</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>el disc només es pot llegir</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>la carpeta no existeix</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>ja hi ha un fitxer amb aquest nom</source>
        <translation>ya hay un archivo con este nombre</translation>
    </message>
    <message>
        <source>no hi ha prou memòria</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>error de lectura o escriptura al disc</source>
        <translation>error de lectura o escritura en el disco</translation>
    </message>
    <message>
        <source>error del sistema %1</source>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut crear el fitxer</source>
        <translation>no se ha podido crear el archivo</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut fer servir un fitxer temporal</source>
        <translation>no se ha podido usar un archivo temporal</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut escriure al disc (potser és ple)</source>
        <translation>no se ha podido escribir en el disco (quizá está lleno)</translation>
    </message>
    <message>
        <source>error intern de l&apos;escriptor de fulls (%1)</source>
        <translation>error interno del escritor de hojas (%1)</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el full de càlcul %1: %2.</source>
        <translation>No se ha podido guardar la hoja de cálculo %1: %2.</translation>
    </message>
    <message>
        <source>Full1</source>
        <translation>Hoja1</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut afegir el full</source>
        <translation>no se ha podido añadir la hoja</translation>
    </message>
    <message>
        <source>Aquesta aplicació ja té un llibre.</source>
        <translation>Esta aplicación ya tiene un libro.</translation>
    </message>
    <message>
        <source>El llibre ja s&apos;ha lliurat.</source>
        <translation>El libro ya se ha entregado.</translation>
    </message>
    <message>
        <source>El text és massa llarg per a una cel·la (%1 caràcters com a màxim).</source>
        <translation>El texto es demasiado largo para una celda (%1 caracteres como máximo).</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut carregar la biblioteca dels fulls de càlcul (%1): %2.</source>
        <translation>No se ha podido cargar la biblioteca de las hojas de cálculo (%1): %2.</translation>
    </message>
    <message>
        <source>no es troba</source>
        <translation>no se encuentra</translation>
    </message>
    <message>
        <source>La biblioteca dels fulls de càlcul no té %1: potser no és la versió esperada.</source>
        <translation>La biblioteca de las hojas de cálculo no tiene %1: quizá no es la versión esperada.</translation>
    </message>
    <message>
        <source>Import no vàlid</source>
        <translation>Importe no válido</translation>
    </message>
    <message>
        <source>Resultat desfasat: les dades han canviat des del càlcul. Torna a calcular.</source>
        <translation>Resultado desfasado: los datos han cambiado desde el cálculo. Vuelve a calcular.</translation>
    </message>
    <message>
        <source>Hi ha xifres que no s&apos;han desat. Desitja desar-les abans d&apos;obrir un altre fitxer?</source>
        <translation>Hay cifras que no se han guardado. ¿Desea guardarlas antes de abrir otro archivo?</translation>
    </message>
    <message>
        <source>Quadre d&apos;amortització, %1</source>
        <translation>Cuadro de amortización, %1</translation>
    </message>
    <message>
        <source>Gràfic desfasat: les xifres han canviat des de l&apos;últim càlcul. Torni a calcular per veure&apos;l al dia.</source>
        <translation>Gráfico desfasado: las cifras han cambiado desde el último cálculo. Vuelva a calcular para verlo al día.</translation>
    </message>
    <message>
        <source>Tanca</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tanca el gràfic</source>
        <translation>Cerrar el gráfico</translation>
    </message>
    <message>
        <source>Gràfic de la comparació</source>
        <translation>Gráfico de la comparación</translation>
    </message>
    <message>
        <source>Deute pendent mes a mes de cada opció</source>
        <translation>Deuda pendiente mes a mes de cada opción</translation>
    </message>
    <message>
        <source>Total a pagar de cada opció</source>
        <translation>Total a pagar de cada opción</translation>
    </message>
    <message>
        <source>Total a pagar</source>
        <translation>Total a pagar</translation>
    </message>
    <message>
        <source>Deute pendent mes a mes</source>
        <translation>Deuda pendiente mes a mes</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Deute pendent (€)</source>
        <translation>Deuda pendiente (€)</translation>
    </message>
    <message>
        <source>Opció</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Total a pagar (€)</source>
        <translation>Total a pagar (€)</translation>
    </message>
    <message>
        <source>Encara no hi ha cap opció calculada per comparar.</source>
        <translation>Todavía no hay ninguna opción calculada para comparar.</translation>
    </message>
    <message>
        <source>%1 La més barata en total: %2.</source>
        <translation>%1 La más barata en total: %2.</translation>
    </message>
    <message>
        <source>%1 · la més barata</source>
        <translation>%1 · la más barata</translation>
    </message>
    <message>
        <source>%1. %2: %3 € en total, la més barata</source>
        <translation>%1. %2: %3 € en total, la más barata</translation>
    </message>
    <message>
        <source>%1. %2: %3 € en total</source>
        <translation>%1. %2: %3 € en total</translation>
    </message>
    <message>
        <source>Dades del càlcul</source>
        <translation>Datos del cálculo</translation>
    </message>
    <message>
        <source>Resultat</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Quota mensual</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Total amortitzat</source>
        <translation>Total amortizado</translation>
    </message>
    <message>
        <source>Total interessos</source>
        <translation>Total intereses</translation>
    </message>
    <message>
        <source>Total pagat</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Quadre d&apos;amortització</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Pàgina %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut començar a imprimir ni a escriure el document.</source>
        <translation>No se ha podido empezar a imprimir ni a escribir el documento.</translation>
    </message>
    <message>
        <source>S&apos;ha cancel·lat abans d&apos;acabar.</source>
        <translation>Se ha cancelado antes de terminar.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el PDF a «%1». %2</source>
        <translation>No se ha podido guardar el PDF en «%1». %2</translation>
    </message>
    <message>
        <source>S&apos;ha cancel·lat: no s&apos;ha desat el PDF a «%1».</source>
        <translation>Se ha cancelado: no se ha guardado el PDF en «%1».</translation>
    </message>
    <message>
        <source>S&apos;està desant el PDF...</source>
        <translation>Guardando el PDF...</translation>
    </message>
    <message>
        <source>Imprimeix</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>No s&apos;ha imprès res.</source>
        <translation>No se ha imprimido nada.</translation>
    </message>
    <message>
        <source>S&apos;està imprimint...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Gràfic del quadre d&apos;amortització</source>
        <translation>Gráfico del cuadro de amortización</translation>
    </message>
    <message>
        <source>Capital pendent mes a mes</source>
        <translation>Capital pendiente mes a mes</translation>
    </message>
    <message>
        <source>Interessos i capital pagats per any</source>
        <translation>Intereses y capital pagados por año</translation>
    </message>
    <message>
        <source>Interessos</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Capital amortitzat</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Capital pendent</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Capital pendent (€)</source>
        <translation>Capital pendiente (€)</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Pagat (€)</source>
        <translation>Pagado (€)</translation>
    </message>
    <message>
        <source>Encara no s&apos;ha calculat cap quadre d&apos;amortització.</source>
        <translation>Todavía no se ha calculado ningún cuadro de amortización.</translation>
    </message>
    <message>
        <source>Quadre de %1. Capital pendent: %2 al començament i %3 al final. Total d&apos;interessos %4, total amortitzat %5.</source>
        <translation>Cuadro de %1. Capital pendiente: %2 al principio y %3 al final. Total de intereses %4, total amortizado %5.</translation>
    </message>
    <message>
        <source>%1 %2: %3 d&apos;interessos i %4 de capital.</source>
        <translation>%1 %2: %3 de intereses y %4 de capital.</translation>
    </message>
    <message>
        <source>Import de partida</source>
        <translation>Importe de partida</translation>
    </message>
    <message>
        <source>Despeses (incloses a l&apos;import de partida)</source>
        <translation>Gastos (incluidos en el importe de partida)</translation>
    </message>
    <message>
        <source>Import addicional</source>
        <translation>Importe adicional</translation>
    </message>
    <message>
        <source>Import nou (capital del préstec)</source>
        <translation>Importe nuevo (capital del préstamo)</translation>
    </message>
    <message>
        <source>Tipus d&apos;interès anual</source>
        <translation>Tipo de interés anual</translation>
    </message>
    <message>
        <source>Cost anual efectiu, amb les despeses: %1.</source>
        <translation>Coste anual efectivo, con los gastos: %1.</translation>
    </message>
    <message>
        <source>El cost anual efectiu no es pot donar: l&apos;import rebut (l&apos;import nou menys les despeses) és 0 o menys, o les quotes no el cobreixen.</source>
        <translation>El coste anual efectivo no se puede dar: el importe recibido (el importe nuevo menos los gastos) es 0 o menos, o las cuotas no lo cubren.</translation>
    </message>
    <message>
        <source>%1 Atenció: les caselles d&apos;aquesta simulació han canviat després d&apos;aquest càlcul; aquí es mostra l&apos;últim càlcul.</source>
        <translation>%1 Atención: las casillas de esta simulación han cambiado después de este cálculo; aquí se muestra el último cálculo.</translation>
    </message>
    <message>
        <source>Gràfic · %1</source>
        <translation>Gráfico · %1</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir cap navegador. Copia aquesta adreça al teu navegador:

%1</source>
        <translation>No se ha podido abrir ningún navegador. Copia esta dirección en tu navegador:

%1</translation>
    </message>
    <message>
        <source>Fitxers de Quotamira (*.quotamira)</source>
        <translation>Archivos de Quotamira (*.quotamira)</translation>
    </message>
    <message>
        <source>Desa com a</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Obre</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Desa el full de càlcul com a</source>
        <translation>Guardar la hoja de cálculo como</translation>
    </message>
    <message>
        <source>Fulls de càlcul (*.xlsx)</source>
        <translation>Hojas de cálculo (*.xlsx)</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut llegir el full de càlcul %1: %2</source>
        <translation>No se ha podido leer la hoja de cálculo %1: %2</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el full de càlcul «%1». %2</source>
        <translation>No se ha podido guardar la hoja de cálculo «%1». %2</translation>
    </message>
    <message>
        <source>Desa en PDF</source>
        <translation>Guardar en PDF</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copiar</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 € en total, deute pendent durant %n mesos</source>
        <translation>
            <numerusform>%1: %2 € en total, deuda pendiente durante %n mes</numerusform>
            <numerusform>%1: %2 € en total, deuda pendiente durante %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparació de %n opcions. %1.</source>
        <translation>
            <numerusform>Comparación de una sola opción. %1.</numerusform>
            <numerusform>Comparación de %n opciones. %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mesos</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Anys (de %n en %n)</source>
        <translation>
            <numerusform>Año</numerusform>
            <numerusform>Años (de %n en %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Primers %n anys</source>
        <translation>
            <numerusform>Primer año</numerusform>
            <numerusform>Primeros %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>La pantalla %1 no té cap opció %2 per triar.</source>
        <translation>La pantalla %1 no tiene ninguna opción %2 para elegir.</translation>
    </message>
    <message>
        <source>L&apos;opció %1 de la pantalla %2 no pot valer %3.</source>
        <translation>La opción %1 de la pantalla %2 no puede valer %3.</translation>
    </message>
    <message>
        <source>Gràfic de la pujada de tipus</source>
        <translation>Gráfico de la subida de tipos</translation>
    </message>
    <message>
        <source>Quota mensual de cada opció segons la pujada</source>
        <translation>Cuota mensual de cada opción según la subida</translation>
    </message>
    <message>
        <source>Quota mensual segons la pujada</source>
        <translation>Cuota mensual según la subida</translation>
    </message>
    <message>
        <source>Pujada (punts)</source>
        <translation>Subida (puntos)</translation>
    </message>
    <message>
        <source>Quota mensual (€)</source>
        <translation>Cuota mensual (€)</translation>
    </message>
    <message>
        <source>%1: %2 €</source>
        <translation>%1: %2 €</translation>
    </message>
    <message>
        <source>%1 % dels ingressos</source>
        <translation>%1 % de los ingresos</translation>
    </message>
    <message>
        <source>Encara no hi ha cap opció calculada.</source>
        <translation>Todavía no hay ninguna opción calculada.</translation>
    </message>
    <message>
        <source>Quota mensual ara i amb +1, +2 i +3 punts. %1.</source>
        <translation>Cuota mensual ahora y con +1, +2 y +3 puntos. %1.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>frmAyuda</name>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salir de la pantalla</translation>
    </message>
</context>
<context>
    <name>frmComparativa</name>
    <message>
        <source>Opció</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Quota mensual</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Diferència mensual</source>
        <translation>Diferencia mensual</translation>
    </message>
    <message>
        <source>Total a pagar</source>
        <translation>Total a pagar</translation>
    </message>
    <message>
        <source>Diferència total</source>
        <translation>Diferencia total</translation>
    </message>
    <message>
        <source>Mesos fins a acabar</source>
        <translation>Meses que faltan</translation>
    </message>
    <message>
        <source>Despeses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Import addicional</source>
        <translation>Importe adicional</translation>
    </message>
    <message>
        <source>Cost anual efectiu</source>
        <translation>Coste real anual</translation>
    </message>
    <message>
        <source>% sobre ingressos</source>
        <translation>% sobre ingresos</translation>
    </message>
    <message>
        <source>%1, %2 (&quot;%3&quot;)</source>
        <translation>%1, %2 (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1 (desfasada)</source>
        <translation>%1 (desfasada)</translation>
    </message>
    <message>
        <source>Comparativa: quant pagaré en total amb cada opció?</source>
        <translation>Comparativa: ¿cuánto pagaré en total con cada opción?</translation>
    </message>
    <message>
        <source>Què pagaràs cada mes, quant pagaràs en total i fins quan, amb cada opció que has calculat a les pantalles 2, 3 i 4, comparat amb el que pagues ara (pantalla 1).</source>
        <translation>Qué pagarás cada mes, cuánto pagarás en total y hasta cuándo, con cada opción que has calculado en las pantallas 2, 3 y 4, comparado con lo que pagas ahora (pantalla 1).</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ajuda de la comparativa</source>
        <translation>Ayuda de la comparativa</translation>
    </message>
    <message>
        <source>Gràfic del deute pendent i del total a pagar de cada opció</source>
        <translation>Gráfico de la deuda pendiente y del total a pagar de cada opción</translation>
    </message>
    <message>
        <source>Imprimeix la comparativa</source>
        <translation>Imprimir la comparativa</translation>
    </message>
    <message>
        <source>Desa la comparativa en un fitxer PDF</source>
        <translation>Guardar la comparativa en un archivo PDF</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salir de la pantalla</translation>
    </message>
    <message numerus="yes">
        <source>encara no s&apos;han calculat %1 (prem el botó de calcular de la seva pantalla)</source>
        <translation>
            <numerusform>todavía no se ha calculado %1 (pulsa el botón de calcular de su pantalla)</numerusform>
            <numerusform>todavía no se han calculado %1 (pulsa el botón de calcular de su pantalla)</numerusform>
        </translation>
    </message>
    <message>
        <source>el préstec %1 de la pantalla 1 no s&apos;amortitza (la quota no cobreix els interessos o no acaba en %2 mesos), i les opcions que el mantenen no tenen total ni mesos</source>
        <translation>el préstamo %1 de la pantalla 1 no se amortiza (la cuota no cubre los intereses o no termina en %2 meses), y las opciones que lo mantienen no tienen total ni meses</translation>
    </message>
    <message>
        <source>no hi ha ingressos mensuals a la pantalla 5, i el percentatge sobre ingressos no es pot calcular</source>
        <translation>no hay ingresos mensuales en la pantalla 5, y el porcentaje sobre ingresos no se puede calcular</translation>
    </message>
    <message>
        <source>el cost anual efectiu no es pot donar quan l&apos;import rebut (l&apos;import nou menys les despeses) és 0 o menys, o quan les quotes no el cobreixen</source>
        <translation>el coste anual efectivo no se puede dar cuando el importe recibido (el importe nuevo menos los gastos) es 0 o menos, o cuando las cuotas no lo cubren</translation>
    </message>
    <message>
        <source>«—» vol dir que la xifra no es pot donar: %1.</source>
        <translation>«—» quiere decir que la cifra no se puede dar: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Caselles de la pantalla 1 que no es poden llegir i compten 0: %1.</source>
        <translation>
            <numerusform>Casilla de la pantalla 1 que no se puede leer y cuenta 0: %1.</numerusform>
            <numerusform>Casillas de la pantalla 1 que no se pueden leer y cuentan 0: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Desfasades: %1 mostren l&apos;últim càlcul, però alguna casella de la seva pantalla ha canviat després; torna a calcular.</source>
        <translation>
            <numerusform>Desfasada: %1 muestra el último cálculo, pero alguna casilla de su pantalla ha cambiado después; vuelve a calcular.</numerusform>
            <numerusform>Desfasadas: %1 muestran el último cálculo, pero alguna casilla de su pantalla ha cambiado después; vuelve a calcular.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encara no hi ha res per comparar: calcula alguna opció a les pantalles 2, 3 o 4 i aquí la veuràs comparada amb el que pagues ara.</source>
        <translation>Todavía no hay nada que comparar: calcula alguna opción en las pantallas 2, 3 o 4 y aquí la verás comparada con lo que pagas ahora.</translation>
    </message>
    <message>
        <source>Encara no hi ha res per comparar: omple els préstecs que pagues ara a la pantalla 1 i calcula alguna opció a les pantalles 2, 3 o 4.</source>
        <translation>Todavía no hay nada que comparar: rellena los préstamos que pagas ahora en la pantalla 1 y calcula alguna opción en las pantallas 2, 3 o 4.</translation>
    </message>
    <message>
        <source>Encara no hi ha res per comparar: omple els préstecs que pagues ara a la pantalla 1, o calcula una altra opció a les pantalles 2, 3 o 4.</source>
        <translation>Todavía no hay nada que comparar: rellena los préstamos que pagas ahora en la pantalla 1, o calcula otra opción en las pantallas 2, 3 o 4.</translation>
    </message>
    <message>
        <source>La més barata en total: %1, %2 €.</source>
        <translation>La más barata en total: %1, %2 €.</translation>
    </message>
    <message>
        <source>La quota mensual més baixa: %1, %2 € al mes.</source>
        <translation>La cuota mensual más baja: %1, %2 € al mes.</translation>
    </message>
    <message>
        <source>%1 costa en total el mateix que ara, amb %2 € d&apos;import addicional rebut.</source>
        <translation>%1 cuesta en total lo mismo que ahora, con %2 € de importe adicional recibido.</translation>
    </message>
    <message>
        <source>%1 costa en total %2 € més que ara, amb %3 € d&apos;import addicional rebut.</source>
        <translation>%1 cuesta en total %2 € más que ahora, con %3 € de importe adicional recibido.</translation>
    </message>
    <message>
        <source>%1 costa en total %2 € menys que ara, amb %3 € d&apos;import addicional rebut.</source>
        <translation>%1 cuesta en total %2 € menos que ahora, con %3 € de importe adicional recibido.</translation>
    </message>
    <message>
        <source>%1 costa en total el mateix que ara.</source>
        <translation>%1 cuesta en total lo mismo que ahora.</translation>
    </message>
    <message>
        <source>%1 costa en total %2 € més que ara.</source>
        <translation>%1 cuesta en total %2 € más que ahora.</translation>
    </message>
    <message>
        <source>%1 costa en total %2 € menys que ara.</source>
        <translation>%1 cuesta en total %2 € menos que ahora.</translation>
    </message>
    <message>
        <source>Renovar hipoteca (pantalla 2)</source>
        <translation>Renovar hipoteca (pantalla 2)</translation>
    </message>
    <message>
        <source>Hipoteca nova (pantalla 2)</source>
        <translation>Hipoteca nueva (pantalla 2)</translation>
    </message>
    <message>
        <source>Préstec personal nou (pantalla 3)</source>
        <translation>Préstamo personal nuevo (pantalla 3)</translation>
    </message>
    <message>
        <source>Reagrupar renovant (pantalla 4)</source>
        <translation>Reagrupar renovando (pantalla 4)</translation>
    </message>
    <message>
        <source>Reagrupar amb hipoteca nova (pantalla 4)</source>
        <translation>Reagrupar con hipoteca nueva (pantalla 4)</translation>
    </message>
    <message>
        <source>Situació actual</source>
        <translation>Situación actual</translation>
    </message>
    <message>
        <source>I si pugen els tipus?</source>
        <translation>¿Y si suben los tipos?</translation>
    </message>
    <message>
        <source>La quota de cada opció si l&apos;Euríbor puja 1, 2 o 3 punts</source>
        <translation>La cuota de cada opción si el Euríbor sube 1, 2 o 3 puntos</translation>
    </message>
    <message>
        <source>Recupera el cost al mes</source>
        <translation>Recupera el coste en el mes</translation>
    </message>
    <message>
        <source>%1 recupera les despeses al mes %2.</source>
        <translation>%1 recupera los gastos en el mes %2.</translation>
    </message>
    <message>
        <source>%1 només recupera les despeses al final, al mes %2, amb l&apos;últim pagament.</source>
        <translation>%1 solo recupera los gastos al final, en el mes %2, con el último pago.</translation>
    </message>
    <message>
        <source>%1 no va mai per davant de la situació actual, i en total costa %2 € més.</source>
        <translation>%1 nunca va por delante de la situación actual, y en total cuesta %2 € más.</translation>
    </message>
    <message>
        <source>%1 va per davant a estones entre els mesos %2 i %3, però en total costa %4 € més.</source>
        <translation>%1 va por delante a ratos entre los meses %2 y %3, pero en total cuesta %4 € más.</translation>
    </message>
    <message>
        <source>%1 va per davant només al mes %2, però en total costa %3 € més.</source>
        <translation>%1 solo va por delante en el mes %2, pero en total cuesta %3 € más.</translation>
    </message>
    <message>
        <source>%1 va per davant dels mesos %2 a %3, però en total costa %4 € més.</source>
        <translation>%1 va por delante en los meses %2 a %3, pero en total cuesta %4 € más.</translation>
    </message>
    <message>
        <source>Per veure quan es recuperen les despeses, es resta l&apos;import addicional rebut del que ha pagat i deu cada opció.</source>
        <translation>Para ver cuándo se recuperan los gastos, se resta el importe adicional recibido de lo que ha pagado y debe cada opción.</translation>
    </message>
    <message>
        <source>Avançar pagaments</source>
        <translation>Adelantar pagos</translation>
    </message>
    <message>
        <source>Què estalvies avançant diners a un préstec o pagant un extra cada mes</source>
        <translation>Qué ahorras adelantando dinero a un préstamo o pagando un extra cada mes</translation>
    </message>
</context>
<context>
    <name>frmEstalvis</name>
    <message>
        <source>Manera</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Quota mensual</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Mesos que queden</source>
        <translation>Meses que quedan</translation>
    </message>
    <message>
        <source>Total a pagar</source>
        <translation>Total a pagar</translation>
    </message>
    <message>
        <source>Interessos</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Estalvi d&apos;interessos</source>
        <translation>Ahorro de intereses</translation>
    </message>
    <message>
        <source>Comissió</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Estalvi net</source>
        <translation>Ahorro neto</translation>
    </message>
    <message>
        <source>Sense avançar</source>
        <translation>Sin adelantar</translation>
    </message>
    <message>
        <source>Reduint la quota</source>
        <translation>Reduciendo la cuota</translation>
    </message>
    <message>
        <source>Reduint el termini</source>
        <translation>Reduciendo el plazo</translation>
    </message>
    <message>
        <source>Préstec</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Cap. Pendent</source>
        <translation>Cap. Pendiente</translation>
    </message>
    <message>
        <source>% Tipus</source>
        <translation>% Tipo</translation>
    </message>
    <message>
        <source>Acaba al mes sense extra</source>
        <translation>Termina en el mes sin extra</translation>
    </message>
    <message>
        <source>Acaba al mes, primer el tipus més alt</source>
        <translation>Termina en el mes, primero el tipo más alto</translation>
    </message>
    <message>
        <source>Acaba al mes, primer el deute més petit</source>
        <translation>Termina en el mes, primero la deuda más pequeña</translation>
    </message>
    <message>
        <source>Pla</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Mesos fins a acabar</source>
        <translation>Meses hasta terminar</translation>
    </message>
    <message>
        <source>Sense extra</source>
        <translation>Sin extra</translation>
    </message>
    <message>
        <source>Primer el tipus més alt</source>
        <translation>Primero el tipo más alto</translation>
    </message>
    <message>
        <source>Primer el deute més petit</source>
        <translation>Primero la deuda más pequeña</translation>
    </message>
    <message>
        <source>Tinc diners per avançar: quin deute pago abans, i com?</source>
        <translation>Tengo dinero para adelantar: ¿qué deuda pago antes, y cómo?</translation>
    </message>
    <message>
        <source>Si tens uns estalvis, tria un préstec i l&apos;import que vols avançar: veuràs què t&apos;estalvies reduint la quota o reduint el termini, comissió descomptada. Si pots pagar una mica més cada mes, veuràs en quin ordre acabes abans amb tots els deutes de la pantalla 1.</source>
        <translation>Si tienes unos ahorros, elige un préstamo y el importe que quieres adelantar: verás qué te ahorras reduciendo la cuota o reduciendo el plazo, descontada la comisión. Si puedes pagar un poco más cada mes, verás en qué orden terminas antes con todas las deudas de la pantalla 1.</translation>
    </message>
    <message>
        <source>Cap préstec amb xifres</source>
        <translation>Ningún préstamo con cifras</translation>
    </message>
    <message>
        <source>Préstec a avançar</source>
        <translation>Préstamo a adelantar</translation>
    </message>
    <message>
        <source>Import a avançar</source>
        <translation>Importe a adelantar</translation>
    </message>
    <message>
        <source>Després del pagament número</source>
        <translation>Después del pago número</translation>
    </message>
    <message>
        <source>Comissió (%)</source>
        <translation>Comisión (%)</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calcula què estalvies avançant aquest import</source>
        <translation>Calcula qué ahorras adelantando este importe</translation>
    </message>
    <message>
        <source>Import extra cada mes</source>
        <translation>Importe extra cada mes</translation>
    </message>
    <message>
        <source>Calcular el pla</source>
        <translation>Calcular el plan</translation>
    </message>
    <message>
        <source>Calcula quan acabes cada deute pagant aquest import extra cada mes</source>
        <translation>Calcula cuándo terminas cada deuda pagando este importe extra cada mes</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ajuda per avançar pagaments</source>
        <translation>Ayuda para adelantar pagos</translation>
    </message>
    <message>
        <source>Gràfic del deute de cada préstec amb el millor ordre i sense extra</source>
        <translation>Gráfico de la deuda de cada préstamo con el mejor orden y sin extra</translation>
    </message>
    <message>
        <source>Imprimeix aquesta pantalla</source>
        <translation>Imprime esta pantalla</translation>
    </message>
    <message>
        <source>Desa aquesta pantalla en un fitxer PDF</source>
        <translation>Guarda esta pantalla en un archivo PDF</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salida pantalla</translation>
    </message>
    <message>
        <source>Tots els deutes</source>
        <translation>Todas las deudas</translation>
    </message>
    <message>
        <source>No hi ha cap préstec per avançar: omple els préstecs que pagues ara a la pantalla 1 o calcula alguna opció a les pantalles 2, 3 o 4.</source>
        <translation>No hay ningún préstamo para adelantar: rellena los préstamos que pagas ahora en la pantalla 1 o calcula alguna opción en las pantallas 2, 3 o 4.</translation>
    </message>
    <message>
        <source>L&apos;import a avançar ha de ser més gran que 0.</source>
        <translation>El importe a adelantar debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>El préstec %1 no s&apos;amortitza: la quota no cobreix els interessos, o no acaba en %2 mesos. Revisa&apos;l a la pantalla 1.</source>
        <translation>El préstamo %1 no se amortiza: la cuota no cubre los intereses, o no termina en %2 meses. Revísalo en la pantalla 1.</translation>
    </message>
    <message>
        <source>El pagament número ha de ser un nombre enter entre 0 (abans del pròxim pagament) i %1, l&apos;últim abans d&apos;acabar aquest préstec.</source>
        <translation>El pago número debe ser un número entero entre 0 (antes del próximo pago) y %1, el último antes de terminar este préstamo.</translation>
    </message>
    <message>
        <source>La comissió no pot ser negativa: escriu 0 si no n&apos;hi ha.</source>
        <translation>La comisión no puede ser negativa: escribe 0 si no hay.</translation>
    </message>
    <message>
        <source>Les xifres d&apos;aquest càlcul són massa grans per escriure-les.</source>
        <translation>Las cifras de este cálculo son demasiado grandes para escribirlas.</translation>
    </message>
    <message>
        <source>Amb aquest import el préstec queda pagat del tot: n&apos;avances %1 €, el que queda per pagar després del pagament %2.</source>
        <translation>Con este importe el préstamo queda pagado del todo: adelantas %1 €, lo que queda por pagar después del pago %2.</translation>
    </message>
    <message>
        <source>Reduint el termini estalvies més: %1 € nets, %2 € més que reduint la quota.</source>
        <translation>Reduciendo el plazo ahorras más: %1 € netos, %2 € más que reduciendo la cuota.</translation>
    </message>
    <message>
        <source>Reduint la quota estalvies més: %1 € nets, %2 € més que reduint el termini.</source>
        <translation>Reduciendo la cuota ahorras más: %1 € netos, %2 € más que reduciendo el plazo.</translation>
    </message>
    <message>
        <source>Les dues maneres estalvien el mateix: %1 € nets.</source>
        <translation>Las dos formas ahorran lo mismo: %1 € netos.</translation>
    </message>
    <message numerus="yes">
        <source>Reduint la quota pagaràs %1 € al mes en lloc de %2 €, els mateixos %n mesos.</source>
        <translation>
            <numerusform>Reduciendo la cuota pagarás %1 € al mes en lugar de %2 €, el mismo %n mes.</numerusform>
            <numerusform>Reduciendo la cuota pagarás %1 € al mes en lugar de %2 €, los mismos %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reduint el termini continuaràs pagant %1 € al mes, però acabaràs %n mesos abans.</source>
        <translation>
            <numerusform>Reduciendo el plazo seguirás pagando %1 € al mes, pero terminarás %n mes antes.</numerusform>
            <numerusform>Reduciendo el plazo seguirás pagando %1 € al mes, pero terminarás %n meses antes.</numerusform>
        </translation>
    </message>
    <message>
        <source>T&apos;estalvies %1 € d&apos;interessos, %2 € nets de comissió.</source>
        <translation>Te ahorras %1 € de intereses, %2 € descontada la comisión.</translation>
    </message>
    <message>
        <source>Compte: on l&apos;estalvi net és negatiu, la comissió costa més que els interessos que t&apos;estalvies.</source>
        <translation>Atención: donde el ahorro neto es negativo, la comisión cuesta más que los intereses que te ahorras.</translation>
    </message>
    <message>
        <source>L&apos;import extra cada mes no pot ser negatiu.</source>
        <translation>El importe extra cada mes no puede ser negativo.</translation>
    </message>
    <message>
        <source>A la pantalla 1 no hi ha cap préstec amb capital pendent: omple-hi els préstecs que pagues ara per veure el pla.</source>
        <translation>En la pantalla 1 no hay ningún préstamo con capital pendiente: rellena en ella los préstamos que pagas ahora para ver el plan.</translation>
    </message>
    <message>
        <source>Amb %1 € més cada mes els deutes no s&apos;acaben de pagar en cap dels dos ordres: revisa les quotes de la pantalla 1.</source>
        <translation>Con %1 € más cada mes las deudas no se terminan de pagar en ninguno de los dos órdenes: revisa las cuotas de la pantalla 1.</translation>
    </message>
    <message>
        <source>Sense cap import extra, els dos ordres són el mateix que no fer res: escriu l&apos;import que podries pagar de més cada mes.</source>
        <translation>Sin ningún importe extra, los dos órdenes son lo mismo que no hacer nada: escribe el importe que podrías pagar de más cada mes.</translation>
    </message>
    <message numerus="yes">
        <source>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mesos en lloc de %3 i t&apos;estalvies %4 € d&apos;interessos.</source>
        <translation>
            <numerusform>Pagando %1 € más cada mes, el mejor orden es %2: terminas con todas las deudas en %n mes en lugar de %3 y te ahorras %4 € de intereses.</numerusform>
            <numerusform>Pagando %1 € más cada mes, el mejor orden es %2: terminas con todas las deudas en %n meses en lugar de %3 y te ahorras %4 € de intereses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mesos, quan sense extra no s&apos;acabarien mai.</source>
        <translation>
            <numerusform>Pagando %1 € más cada mes, el mejor orden es %2: terminas con todas las deudas en %n mes, cuando sin extra no terminarían nunca.</numerusform>
            <numerusform>Pagando %1 € más cada mes, el mejor orden es %2: terminas con todas las deudas en %n meses, cuando sin extra no terminarían nunca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>«—» vol dir que sense extra %1 no s&apos;acaba mai de pagar: la quota no cobreix els interessos.</source>
        <translation>
            <numerusform>«—» quiere decir que sin extra %1 no se termina nunca de pagar: la cuota no cubre los intereses.</numerusform>
            <numerusform>«—» quiere decir que sin extra %1 no se terminan nunca de pagar: las cuotas no cubren los intereses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aquests pagaments de més no compten cap comissió: mira al contracte si el teu banc en cobra.</source>
        <translation>Estos pagos de más no cuentan ninguna comisión: mira en el contrato si tu banco la cobra.</translation>
    </message>
    <message>
        <source>Avançar un pagament d&apos;un préstec</source>
        <translation>Adelantar un pago de un préstamo</translation>
    </message>
    <message>
        <source>Pagar un import extra cada mes</source>
        <translation>Pagar un importe extra cada mes</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>frmEstres</name>
    <message>
        <source>Opció</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Quota ara</source>
        <translation>Cuota ahora</translation>
    </message>
    <message>
        <source>% ara</source>
        <translation>% ahora</translation>
    </message>
    <message>
        <source>Quota +1 punt</source>
        <translation>Cuota +1 punto</translation>
    </message>
    <message>
        <source>% +1</source>
        <translation>% +1</translation>
    </message>
    <message>
        <source>Quota +2 punts</source>
        <translation>Cuota +2 puntos</translation>
    </message>
    <message>
        <source>% +2</source>
        <translation>% +2</translation>
    </message>
    <message>
        <source>Quota +3 punts</source>
        <translation>Cuota +3 puntos</translation>
    </message>
    <message>
        <source>% +3</source>
        <translation>% +3</translation>
    </message>
    <message>
        <source>Total a pagar +2 punts</source>
        <translation>Total a pagar +2 puntos</translation>
    </message>
    <message>
        <source>Cost de la pujada +2</source>
        <translation>Coste de la subida +2</translation>
    </message>
    <message>
        <source>I si pugen els tipus? La quota de cada opció amb l&apos;Euríbor més alt</source>
        <translation>¿Y si suben los tipos? La cuota de cada opción con el Euríbor más alto</translation>
    </message>
    <message>
        <source>Què pagaria la llar cada mes amb cada opció si l&apos;Euríbor pugés 1, 2 o 3 punts. Marca quins préstecs tenen el tipus variable i com és el tipus de cada préstec nou.</source>
        <translation>Qué pagaría el hogar cada mes con cada opción si el Euríbor subiera 1, 2 o 3 puntos. Marca qué préstamos tienen el tipo variable y cómo es el tipo de cada préstamo nuevo.</translation>
    </message>
    <message>
        <source>Préstecs actuals amb tipus variable (pantalla 1):</source>
        <translation>Préstamos actuales con tipo variable (pantalla 1):</translation>
    </message>
    <message>
        <source>Tipus d&apos;interès de cada préstec nou:</source>
        <translation>Tipo de interés de cada préstamo nuevo:</translation>
    </message>
    <message>
        <source>Tipus d&apos;interès de %1</source>
        <translation>Tipo de interés de %1</translation>
    </message>
    <message>
        <source>Anys a tipus fix</source>
        <translation>Años a tipo fijo</translation>
    </message>
    <message>
        <source>Anys a tipus fix de %1 (0 a 40)</source>
        <translation>Años a tipo fijo de %1 (0 a 40)</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ajuda de la prova de pujada de tipus</source>
        <translation>Ayuda de la prueba de subida de tipos</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salir de la pantalla</translation>
    </message>
    <message>
        <source>%1, «Anys a tipus fix»: la casella és buida; escriu-hi un nombre sencer d&apos;anys de 0 a 40.</source>
        <translation>%1, «Años a tipo fijo»: la casilla está vacía; escribe un número entero de años de 0 a 40.</translation>
    </message>
    <message>
        <source>%1, «Anys a tipus fix»: «%2» no és un nombre sencer d&apos;anys de 0 a 40.</source>
        <translation>%1, «Años a tipo fijo»: «%2» no es un número entero de años de 0 a 40.</translation>
    </message>
    <message>
        <source>No es pot calcular la taula fins que es corregeixi: %1</source>
        <translation>No se puede calcular la tabla hasta que se corrija: %1</translation>
    </message>
    <message numerus="yes">
        <source>encara no s&apos;han calculat %1 (prem el botó de calcular de la seva pantalla)</source>
        <translation>
            <numerusform>todavía no se ha calculado %1 (pulsa el botón de calcular de su pantalla)</numerusform>
            <numerusform>todavía no se han calculado %1 (pulsa el botón de calcular de su pantalla)</numerusform>
        </translation>
    </message>
    <message>
        <source>un préstec que no s&apos;amortitza (la quota no cobreix els interessos o no acaba en %1 mesos) deixa sense xifres les opcions que el mantenen</source>
        <translation>un préstamo que no se amortiza (la cuota no cubre los intereses o no termina en %1 meses) deja sin cifras las opciones que lo mantienen</translation>
    </message>
    <message>
        <source>no hi ha ingressos mensuals a la pantalla 5, i el percentatge sobre ingressos no es pot calcular</source>
        <translation>no hay ingresos mensuales en la pantalla 5, y el porcentaje sobre ingresos no se puede calcular</translation>
    </message>
    <message>
        <source>«—» vol dir que la xifra no es pot donar: %1.</source>
        <translation>«—» quiere decir que la cifra no se puede dar: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Amb +%n punts, %1 passaria de %2 a %3: %4 € al mes, el %5 dels ingressos.</source>
        <translation>
            <numerusform>Con +%n punto, %1 pasaría de %2 a %3: %4 € al mes, el %5 de los ingresos.</numerusform>
            <numerusform>Con +%n puntos, %1 pasaría de %2 a %3: %4 € al mes, el %5 de los ingresos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fins a +3 punts, %1 es manté a %2: amb +3 punts, %3 € al mes, el %4 dels ingressos.</source>
        <translation>Hasta +3 puntos, %1 se mantiene en %2: con +3 puntos, %3 € al mes, el %4 de los ingresos.</translation>
    </message>
    <message>
        <source>Amb +3 punts, l&apos;opció que manté la llar més lluny de la situació de risc és %1: %2 € al mes, el %3 dels ingressos.</source>
        <translation>Con +3 puntos, la opción que mantiene el hogar más lejos de la situación de riesgo es %1: %2 € al mes, el %3 de los ingresos.</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Mixt</source>
        <translation>Mixto</translation>
    </message>
    <message>
        <source>Imprimeix la prova de pujada de tipus</source>
        <translation>Imprime la prueba de subida de tipos</translation>
    </message>
    <message>
        <source>Desa la prova de pujada de tipus en un fitxer PDF</source>
        <translation>Guarda la prueba de subida de tipos en un archivo PDF</translation>
    </message>
    <message>
        <source>Gràfic de la quota de cada opció segons la pujada</source>
        <translation>Gráfico de la cuota de cada opción según la subida</translation>
    </message>
</context>
<context>
    <name>frmLinks</name>
    <message>
        <source>Links d´interès</source>
        <translation>Enlaces de interés</translation>
    </message>
    <message>
        <source>En aquests enllaços trobaràs més informació:</source>
        <translation>En estos enlaces encontrarás más información:</translation>
    </message>
    <message>
        <source>Oriventa: Informació sobre serveis financers</source>
        <translation>Oriventa: Información sobre servicios financieros</translation>
    </message>
    <message>
        <source>Oriventa: Fullet informatiu sobre reagrupament de crèdits</source>
        <translation>Oriventa: Folleto informativo sobre reagrupación de créditos</translation>
    </message>
    <message>
        <source>Oriventa: Fullet informatiu sobre crèdits ràpids</source>
        <translation>Oriventa: Folleto informativo sobre créditos rápidos</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salir de la pantalla</translation>
    </message>
</context>
<context>
    <name>frmMonitor</name>
    <message>
        <source>Ajuda del pas %1</source>
        <translation>Ayuda del paso %1</translation>
    </message>
    <message>
        <source>Ajuda de la comparativa</source>
        <translation>Ayuda de la comparativa</translation>
    </message>
    <message>
        <source>Tanca l&apos;ajuda</source>
        <translation>Cerrar la ayuda</translation>
    </message>
    <message>
        <source>Ajuda per omplir aquesta pantalla</source>
        <translation>Ayuda para rellenar esta pantalla</translation>
    </message>
    <message>
        <source>Ajuda de la prova de pujada de tipus</source>
        <translation>Ayuda de la prueba de subida de tipos</translation>
    </message>
    <message>
        <source>Ajuda per avançar pagaments</source>
        <translation>Ayuda para adelantar pagos</translation>
    </message>
</context>
<context>
    <name>frmPaso1</name>
    <message>
        <source>Agafa l&apos;últim rebut dels teus préstecs personals i hipotecari i omple les caselles per conèixer el total dels teus deutes. Si necessites ajuda, marca al botó d&apos;ajuda d&apos;aquesta pantalla.</source>
        <translation>Coge el último recibo de tus préstamos personales e hipotecario y rellena las casillas para conocer el total de tus deudas. Si necesitas ayuda, pulsa el botón de ayuda de esta pantalla.</translation>
    </message>
    <message>
        <source>DADES ÚLTIM REBUT</source>
        <translation>DATOS ÚLTIMO RECIBO</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Totals, %1</source>
        <translation>Totales, %1</translation>
    </message>
    <message>
        <source>Cap. Inicial</source>
        <translation>Cap. Inicial</translation>
    </message>
    <message>
        <source>Interessos Actuals</source>
        <translation>Intereses Actuales</translation>
    </message>
    <message>
        <source>Cap. Amortitzat</source>
        <translation>Cap. Amortizado</translation>
    </message>
    <message>
        <source>Total Quota</source>
        <translation>Total Cuota</translation>
    </message>
    <message>
        <source>Quota resta préstecs</source>
        <translation>Cuota resto préstamos</translation>
    </message>
    <message>
        <source>Pendent sense hipoteca</source>
        <translation>Pendiente sin hipoteca</translation>
    </message>
    <message>
        <source>Total Cap. Pendent</source>
        <translation>Total Cap. Pendiente</translation>
    </message>
    <message>
        <source>Hipoteca</source>
        <translation>Hipoteca</translation>
    </message>
    <message>
        <source>Préstec  Personal 1</source>
        <translation>Préstamo Personal 1</translation>
    </message>
    <message>
        <source>Préstec  Personal 2</source>
        <translation>Préstamo Personal 2</translation>
    </message>
    <message>
        <source>Préstec Personal 3</source>
        <translation>Préstamo Personal 3</translation>
    </message>
    <message>
        <source>Finançament cotxe</source>
        <translation>Financiación coche</translation>
    </message>
    <message>
        <source>Targeta 1</source>
        <translation>Tarjeta 1</translation>
    </message>
    <message>
        <source>Targeta 2</source>
        <translation>Tarjeta 2</translation>
    </message>
    <message>
        <source>Altres 1</source>
        <translation>Otros 1</translation>
    </message>
    <message>
        <source>Altres 2</source>
        <translation>Otros 2</translation>
    </message>
    <message>
        <source>1 Situació Actual: Quina despesa de préstecs tinc ?</source>
        <translation>1 Situación Actual: ¿Cuánto gasto en préstamos?</translation>
    </message>
    <message>
        <source>% Tipus</source>
        <translation>% Tipo</translation>
    </message>
    <message>
        <source>Terminis</source>
        <translation>Plazos</translation>
    </message>
    <message>
        <source>Quota Actual</source>
        <translation>Cuota Actual</translation>
    </message>
    <message>
        <source>Cap. Pendent</source>
        <translation>Cap. Pendiente</translation>
    </message>
    <message>
        <source>Esborrar dades</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Desfés</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Desfés l&apos;esborrat: torna les dades d&apos;abans (Ctrl+Z)</source>
        <translation>Deshacer el borrado: recupera los datos de antes (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Ajuda PAS 1</source>
        <translation>Ayuda PASO 1</translation>
    </message>
    <message>
        <source>Què em costaria una nova hipoteca o renovar l&apos;actual?</source>
        <translation>¿Qué me costaría una nueva hipoteca o renovar la actual?</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salir de la pantalla</translation>
    </message>
</context>
<context>
    <name>frmPaso2</name>
    <message>
        <source>NOTARIA</source>
        <translation>NOTARÍA</translation>
    </message>
    <message>
        <source>BANCÀRIES</source>
        <translation>BANCARIOS</translation>
    </message>
    <message>
        <source>Inscripció registre de l&apos;escriptura de cancel·lació</source>
        <translation>Inscripción registro de la escritura de cancelación</translation>
    </message>
    <message>
        <source>Inscripció registre de l&apos;escriptura d&apos;hipoteca nova</source>
        <translation>Inscripción registro de la escritura de hipoteca nueva</translation>
    </message>
    <message>
        <source>TOTAL DESPESES</source>
        <translation>TOTAL GASTOS</translation>
    </message>
    <message>
        <source>Despeses per renovar hipoteca actual</source>
        <translation>Gastos para renovar la hipoteca actual</translation>
    </message>
    <message>
        <source>Despeses per demanar hipoteca nova</source>
        <translation>Gastos para pedir una hipoteca nueva</translation>
    </message>
    <message>
        <source>(suma de pantalla 1 més despeses d&apos;aquesta pantalla)</source>
        <translation>(suma de la pantalla 1 más los gastos de esta pantalla)</translation>
    </message>
    <message>
        <source>2 Despeses i Rendalix: Quant em costaria demanar una nova hipoteca o renovar l´actual?</source>
        <translation>2 Gastos y Rendalix: ¿Cuánto me costaría pedir una nueva hipoteca o renovar la actual?</translation>
    </message>
    <message>
        <source>Per omplir aquesta pantalla necessites les ofertes de les entitats financeres i les despeses de notaria i bancàries. En cas de no conèixer aquesta informació pots posar imports aproximats. Si necessites ajuda, marca al botó d&apos;ajuda d&apos;aquesta pantalla.</source>
        <translation>Para rellenar esta pantalla necesitas las ofertas de las entidades financieras y los gastos de notaría y bancarios. Si no conoces esta información puedes poner importes aproximados. Si necesitas ayuda, pulsa el botón de ayuda de esta pantalla.</translation>
    </message>
    <message>
        <source>Escriptura</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Inscripció Registre</source>
        <translation>Inscripción Registro</translation>
    </message>
    <message>
        <source>Gestoria</source>
        <translation>Gestoría</translation>
    </message>
    <message>
        <source>Impostos</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Comissions novació</source>
        <translation>Comisiones novación</translation>
    </message>
    <message>
        <source>Taxació habitatge</source>
        <translation>Tasación vivienda</translation>
    </message>
    <message>
        <source>Verificació registral</source>
        <translation>Verificación registral</translation>
    </message>
    <message>
        <source>Altres</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Escriptura cancel·lació</source>
        <translation>Escritura cancelación</translation>
    </message>
    <message>
        <source>Inscripció registre</source>
        <translation>Inscripción registro</translation>
    </message>
    <message>
        <source>Escriptura hipoteca nova</source>
        <translation>Escritura hipoteca nueva</translation>
    </message>
    <message>
        <source>Comissions cancel·lació</source>
        <translation>Comisiones cancelación</translation>
    </message>
    <message>
        <source>Comissions obertura</source>
        <translation>Comisiones apertura</translation>
    </message>
    <message>
        <source>Comissions subrogació</source>
        <translation>Comisiones subrogación</translation>
    </message>
    <message>
        <source>C. Pendent Hip. + Despeses</source>
        <translation>C. Pendiente Hip. + Gastos</translation>
    </message>
    <message>
        <source>Import addicional</source>
        <translation>Importe adicional</translation>
    </message>
    <message>
        <source>Calcular Hipoteca</source>
        <translation>Calcular Hipoteca</translation>
    </message>
    <message>
        <source>Ajuda PAS 2</source>
        <translation>Ayuda PASO 2</translation>
    </message>
    <message>
        <source>Què em costaria demanar un préstec personal?</source>
        <translation>¿Qué me costaría pedir un préstamo personal?</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salir de la pantalla</translation>
    </message>
    <message>
        <source>RENOVAR HIPOTECA ACTUAL</source>
        <translation>RENOVAR HIPOTECA ACTUAL</translation>
    </message>
    <message>
        <source>DEMANAR HIPOTECA NOVA</source>
        <translation>PEDIR HIPOTECA NUEVA</translation>
    </message>
</context>
<context>
    <name>frmPaso3</name>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PRÉSTECS ACTUALS</source>
        <translation>PRÉSTAMOS ACTUALES</translation>
    </message>
    <message>
        <source>(suma imports de la pantalla 1)</source>
        <translation>(suma de importes de la pantalla 1)</translation>
    </message>
    <message>
        <source>TOTAL IMPORT PRÉSTECS ACTUALS</source>
        <translation>TOTAL IMPORTE PRÉSTAMOS ACTUALES</translation>
    </message>
    <message>
        <source>QUOTA ACTUAL DE TOTS ELS PRÉSTECS</source>
        <translation>CUOTA ACTUAL DE TODOS LOS PRÉSTAMOS</translation>
    </message>
    <message>
        <source>DESPESES PER DEMANAR PRÉSTEC NOU</source>
        <translation>GASTOS PARA PEDIR UN PRÉSTAMO NUEVO</translation>
    </message>
    <message>
        <source>DESPESES PER CANCEL·LACIÓ PRÉSTECS ACTUALS</source>
        <translation>GASTOS POR CANCELACIÓN DE PRÉSTAMOS ACTUALES</translation>
    </message>
    <message>
        <source>COMISSIONS BANCÀRIES PER CANCEL·LACIÓ: Introdueix l´import que et surt per cancel·lar cada préstec, en funció del que indiqui el contracte.</source>
        <translation>COMISIONES BANCARIAS POR CANCELACIÓN: Introduce el importe que te sale por cancelar cada préstamo, según lo que indique el contrato.</translation>
    </message>
    <message>
        <source>Comissió de cancel·lació, %1</source>
        <translation>Comisión de cancelación, %1</translation>
    </message>
    <message>
        <source>3 Altres Préstecs: Quant em costaria demandar un préstec personal ?</source>
        <translation>3 Otros Préstamos: ¿Cuánto me costaría pedir un préstamo personal?</translation>
    </message>
    <message>
        <source>Omple les caselles de despeses per cancel·lació dels préstecs personals o targetes de crèdit. Les comissions de cancel·lació han de venir reflectides als contractes dels préstecs o de les targetes de crédit. EN CAS DE NO DISPOSAR DEL DETALL DE LES DESPESES ES POT POSAR UN IMPORT APROXIMAT A LA CASELLA DEL TOTAL</source>
        <translation>Rellena las casillas de gastos por cancelación de los préstamos personales o tarjetas de crédito. Las comisiones de cancelación deben figurar en los contratos de los préstamos o de las tarjetas de crédito. SI NO SE DISPONE DEL DETALLE DE LOS GASTOS SE PUEDE PONER UN IMPORTE APROXIMADO EN LA CASILLA DEL TOTAL</translation>
    </message>
    <message>
        <source>Préstec 1</source>
        <translation>Préstamo 1</translation>
    </message>
    <message>
        <source>Préstec 2</source>
        <translation>Préstamo 2</translation>
    </message>
    <message>
        <source>Préstec 3</source>
        <translation>Préstamo 3</translation>
    </message>
    <message>
        <source>Préstec cotxe</source>
        <translation>Préstamo coche</translation>
    </message>
    <message>
        <source>Targeta 1</source>
        <translation>Tarjeta 1</translation>
    </message>
    <message>
        <source>Targeta 2</source>
        <translation>Tarjeta 2</translation>
    </message>
    <message>
        <source>Altres</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Comissió bancària obertura</source>
        <translation>Comisión bancaria apertura</translation>
    </message>
    <message>
        <source>Despeses notaria</source>
        <translation>Gastos notaría</translation>
    </message>
    <message>
        <source>Import préstec nou</source>
        <translation>Importe préstamo nuevo</translation>
    </message>
    <message>
        <source>Total despeses</source>
        <translation>Total gastos</translation>
    </message>
    <message>
        <source>Calcular préstecs</source>
        <translation>Calcular préstamos</translation>
    </message>
    <message>
        <source>Ajuda PAS 3</source>
        <translation>Ayuda PASO 3</translation>
    </message>
    <message>
        <source>Què em costaria reagrupar tots els deutes en un préstec hipotecari?</source>
        <translation>¿Qué me costaría reagrupar todas las deudas en un préstamo hipotecario?</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>DEMANAR PRÉSTEC NOU</source>
        <translation>PEDIR PRÉSTAMO NUEVO</translation>
    </message>
</context>
<context>
    <name>frmPaso4</name>
    <message>
        <source>TOTAL CAPITAL PENDENT</source>
        <translation>TOTAL CAPITAL PENDIENTE</translation>
    </message>
    <message>
        <source>(ve de la pantalla 1)</source>
        <translation>(viene de la pantalla 1)</translation>
    </message>
    <message>
        <source>TOTAL DESPESES RENOVAR HIPOTECA</source>
        <translation>TOTAL GASTOS RENOVAR HIPOTECA</translation>
    </message>
    <message>
        <source>TOTAL DESPESES HIPOTECA NOVA</source>
        <translation>TOTAL GASTOS HIPOTECA NUEVA</translation>
    </message>
    <message>
        <source>(ve de la pantalla 2)</source>
        <translation>(viene de la pantalla 2)</translation>
    </message>
    <message>
        <source>TOTAL DESPESES CANCEL·LACIÓ PRÉSTECS</source>
        <translation>TOTAL GASTOS CANCELACIÓN PRÉSTAMOS</translation>
    </message>
    <message>
        <source>(ve de la pantalla 3)</source>
        <translation>(viene de la pantalla 3)</translation>
    </message>
    <message>
        <source>TOTAL DESPESES</source>
        <translation>TOTAL GASTOS</translation>
    </message>
    <message>
        <source>TOTAL CAPITAL PENDENT + DESPESES</source>
        <translation>TOTAL CAPITAL PENDIENTE + GASTOS</translation>
    </message>
    <message>
        <source>RENOVAR HIPOTECA ACTUAL</source>
        <translation>RENOVAR HIPOTECA ACTUAL</translation>
    </message>
    <message>
        <source>DEMANAR HIPOTECA NOVA</source>
        <translation>PEDIR HIPOTECA NUEVA</translation>
    </message>
    <message>
        <source>4 Reagrupament: Quant em costaria reagrupar tots els deutes en un préstec hipotecari ?</source>
        <translation>4 Reagrupación: ¿Cuánto me costaría reagrupar todas las deudas en un préstamo hipotecario?</translation>
    </message>
    <message>
        <source>Omple les caselles d´import, terminis i % d´interès per conèixer la quota a pagar. Pots provar quina opció et resulta més convenient si renovar la hipoteca actual o contractar-ne una de nova. La majoria dels imports vénen per defecte de les operacions realitzades a les pantalles anteriors, si no els has omplert, introdueix directament els imports per fer els càlculs. Si necessites ajuda, marca el botó d&apos;ajuda d&apos;aquesta pantalla.</source>
        <translation>Rellena las casillas de importe, plazos y % de interés para conocer la cuota a pagar. Puedes probar qué opción te conviene más, renovar la hipoteca actual o contratar una nueva. La mayoría de los importes vienen por defecto de las operaciones realizadas en las pantallas anteriores; si no las has rellenado, introduce directamente los importes para hacer los cálculos. Si necesitas ayuda, pulsa el botón de ayuda de esta pantalla.</translation>
    </message>
    <message>
        <source>Import addicional</source>
        <translation>Importe adicional</translation>
    </message>
    <message>
        <source>Cap. Pendent Total + Despeses</source>
        <translation>Cap. Pendiente Total + Gastos</translation>
    </message>
    <message>
        <source>Calcular Hipoteca</source>
        <translation>Calcular Hipoteca</translation>
    </message>
    <message>
        <source>Ajuda PAS 4</source>
        <translation>Ayuda PASO 4</translation>
    </message>
    <message>
        <source>Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos</source>
        <translation>Conoce el porcentaje de la cuota mensual de tus préstamos sobre tus ingresos</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salir de la pantalla</translation>
    </message>
</context>
<context>
    <name>frmPaso5</name>
    <message>
        <source>5 Percentatge: Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos.</source>
        <translation>5 Porcentaje: Conoce el porcentaje de la cuota mensual de tus préstamos sobre tus ingresos.</translation>
    </message>
    <message>
        <source>Si has omplert les pantalles anteriors, els imports surten per defecte. Només has d&apos;introduir el total d&apos;ingressos mensuals i clicar el botó de calcular.</source>
        <translation>Si has rellenado las pantallas anteriores, los importes salen por defecto. Solo tienes que introducir el total de ingresos mensuales y pulsar el botón de calcular.</translation>
    </message>
    <message>
        <source>INTRODUIR TOTAL INGRESSOS MENSUALS</source>
        <translation>INTRODUCIR TOTAL INGRESOS MENSUALES</translation>
    </message>
    <message>
        <source>Totes les quotes que pagaries amb aquesta opció, els préstecs que continues pagant inclosos, sobre els ingressos: el «% sobre ingressos» de la comparativa.</source>
        <translation>Todas las cuotas que pagarías con esta opción, incluidos los préstamos que sigues pagando, sobre los ingresos: el «% sobre ingresos» de la comparativa.</translation>
    </message>
    <message>
        <source>Situació de risc: Per sobre del 40% dels ingressos mensuals.</source>
        <translation>Situación de riesgo: Por encima del 40% de los ingresos mensuales.</translation>
    </message>
    <message>
        <source>Precaució: Entre el 40% i el 30% dels ingressos mensuals.</source>
        <translation>Precaución: Entre el 40% y el 30% de los ingresos mensuales.</translation>
    </message>
    <message>
        <source>Tranquil·litat: Per sota del 30% dels ingressos mensuals.</source>
        <translation>Tranquilidad: Por debajo del 30% de los ingresos mensuales.</translation>
    </message>
    <message>
        <source>Calcular percentatge</source>
        <translation>Calcular porcentaje</translation>
    </message>
    <message>
        <source>Ajuda PAS 5</source>
        <translation>Ayuda PASO 5</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salir de la pantalla</translation>
    </message>
    <message>
        <source>Compara el cost total</source>
        <translation>Comparar el coste total</translation>
    </message>
    <message>
        <source>Compara quant pagaràs en total i fins quan amb cada opció</source>
        <translation>Compara cuánto pagarás en total y hasta cuándo con cada opción</translation>
    </message>
    <message>
        <source>Aquesta opció encara no s&apos;ha calculat.</source>
        <translation>Esta opción todavía no se ha calculado.</translation>
    </message>
    <message>
        <source>Introdueixi un import</source>
        <translation>Introduzca un importe</translation>
    </message>
    <message>
        <source>(ve de la pantalla 1)</source>
        <translation>(viene de la pantalla 1)</translation>
    </message>
    <message>
        <source>(ve de la pantalla 2)</source>
        <translation>(viene de la pantalla 2)</translation>
    </message>
    <message>
        <source>(ve de la pantalla 3)</source>
        <translation>(viene de la pantalla 3)</translation>
    </message>
    <message>
        <source>(ve de la pantalla 4)</source>
        <translation>(viene de la pantalla 4)</translation>
    </message>
    <message>
        <source>QUOTA HIPOTECA</source>
        <translation>CUOTA HIPOTECA</translation>
    </message>
    <message>
        <source>TERMINIS</source>
        <translation>PLAZOS</translation>
    </message>
    <message>
        <source>TOTAL QUOTES</source>
        <translation>TOTAL CUOTAS</translation>
    </message>
    <message>
        <source>PERCENTATGE SOBRE INGRESSOS</source>
        <translation>PORCENTAJE SOBRE INGRESOS</translation>
    </message>
    <message>
        <source>(només la hipoteca)</source>
        <translation>(solo la hipoteca)</translation>
    </message>
    <message>
        <source>TOTAL QUOTES SOBRE INGRESSOS</source>
        <translation>TOTAL CUOTAS SOBRE INGRESOS</translation>
    </message>
    <message>
        <source>(amb els préstecs que mantens)</source>
        <translation>(con los préstamos que mantienes)</translation>
    </message>
    <message>
        <source>(tot reagrupat)</source>
        <translation>(todo reagrupado)</translation>
    </message>
    <message>
        <source>SITUACIÓ ACTUAL</source>
        <translation>SITUACIÓN ACTUAL</translation>
    </message>
    <message>
        <source>(ve de la pantalla1)</source>
        <translation>(viene de la pantalla 1)</translation>
    </message>
    <message>
        <source>TOTAL QUOTES, PRÉSTECS, TARGETES</source>
        <translation>TOTAL CUOTAS, PRÉSTAMOS, TARJETAS</translation>
    </message>
    <message>
        <source>TERMINIS HIPOTECA</source>
        <translation>PLAZOS HIPOTECA</translation>
    </message>
    <message>
        <source>PERCENTATGE DEL TOTAL QUOTES SOBRE INGRESSOS</source>
        <translation>PORCENTAJE DEL TOTAL CUOTAS SOBRE INGRESOS</translation>
    </message>
    <message>
        <source>DEMANAR PRÉSTEC PERSONAL</source>
        <translation>PEDIR PRÉSTAMO PERSONAL</translation>
    </message>
    <message>
        <source>QUOTA PRÉSTECS</source>
        <translation>CUOTA PRÉSTAMOS</translation>
    </message>
    <message>
        <source>RENOVAR HIPOTECA ACTUAL</source>
        <translation>RENOVAR HIPOTECA ACTUAL</translation>
    </message>
    <message>
        <source>DEMANAR HIPOTECA NOVA</source>
        <translation>PEDIR HIPOTECA NUEVA</translation>
    </message>
    <message>
        <source>Situació de risc</source>
        <translation>Situación de riesgo</translation>
    </message>
    <message>
        <source>Precaució</source>
        <translation>Precaución</translation>
    </message>
    <message>
        <source>Tranquil·litat</source>
        <translation>Tranquilidad</translation>
    </message>
    <message>
        <source>Desbordament en calcular el percentatge.</source>
        <translation>Desbordamiento al calcular el porcentaje.</translation>
    </message>
    <message>
        <source>I si pugen els tipus?</source>
        <translation>¿Y si suben los tipos?</translation>
    </message>
    <message>
        <source>La quota de cada opció si l&apos;Euríbor puja 1, 2 o 3 punts</source>
        <translation>La cuota de cada opción si el Euríbor sube 1, 2 o 3 puntos</translation>
    </message>
    <message>
        <source>Avançar pagaments</source>
        <translation>Adelantar pagos</translation>
    </message>
    <message>
        <source>Què estalvies avançant diners a un préstec o pagant un extra cada mes</source>
        <translation>Qué ahorras adelantando dinero a un préstamo o pagando un extra cada mes</translation>
    </message>
</context>
<context>
    <name>frmPresentacion2</name>
    <message>
        <source>Presentació</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Explicació: %1</source>
        <translation>Explicación: %1</translation>
    </message>
    <message>
        <source>Obre la pantalla 1: %1</source>
        <translation>Abre la pantalla 1: %1</translation>
    </message>
    <message>
        <source>INSTRUCCIONS</source>
        <translation>INSTRUCCIONES</translation>
    </message>
    <message>
        <source>Què estic pagant de prèstecs?</source>
        <translation>¿Qué estoy pagando de préstamos?</translation>
    </message>
    <message>
        <source>Què em costaria demanar una nova hipoteca o renovar l&apos;actual?</source>
        <translation>¿Qué me costaría pedir una nueva hipoteca o renovar la actual?</translation>
    </message>
    <message>
        <source>Què em costaria demanar un préstec personal?</source>
        <translation>¿Qué me costaría pedir un préstamo personal?</translation>
    </message>
    <message>
        <source>Què em costaria reagrupar els meus préstecs en un préstec hipotecari?</source>
        <translation>¿Qué me costaría reagrupar mis préstamos en un préstamo hipotecario?</translation>
    </message>
    <message>
        <source>Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos</source>
        <translation>Conoce el porcentaje de la cuota mensual de tus préstamos sobre tus ingresos</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Sortir del programa</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Salir de la pantalla</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Versió %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
</TS>
