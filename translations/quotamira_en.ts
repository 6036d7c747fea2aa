<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ca_ES">
<context>
    <name>Form2</name>
    <message>
        <source>Sortir de l&apos;aplicació. Desitja continuar?</source>
        <translation>Quit the program. Do you want to continue?</translation>
    </message>
    <message>
        <source>Hi ha xifres que no s&apos;han desat. Desitja desar-les abans de sortir?</source>
        <translation>Some figures have not been saved. Do you want to save them before quitting?</translation>
    </message>
    <message>
        <source>Instruccions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Què estic pagant de prèstecs?</source>
        <translation>What am I paying for loans?</translation>
    </message>
    <message>
        <source>Què em costaria demanar una nova hipoteca o renovar l&apos;actual?</source>
        <translation>What would taking a new mortgage or renewing the current one cost me?</translation>
    </message>
    <message>
        <source>Què em costaria demanar un préstec personal?</source>
        <translation>What would a personal loan cost me?</translation>
    </message>
    <message>
        <source>Què em costaria reagrupar els meus préstecs en un préstec hipotecari?</source>
        <translation>What would regrouping my loans into one mortgage loan cost me?</translation>
    </message>
    <message>
        <source>Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos</source>
        <translation>See what share of your income the monthly instalments of your loans take</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ajuda Links d&apos; interès</source>
        <translation>Help: useful links</translation>
    </message>
    <message>
        <source>Compara el cost total</source>
        <translation>Compare the total cost</translation>
    </message>
    <message>
        <source>Comparativa: quant pagaré en total amb cada opció?</source>
        <translation>Comparison: how much will I pay in total with each option?</translation>
    </message>
    <message>
        <source>Sortir del programa</source>
        <translation>Leave the program</translation>
    </message>
    <message>
        <source>Desa</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Desa com a...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Obre...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Llengua del programa</source>
        <translation>Program language</translation>
    </message>
    <message>
        <source>La llengua no ha canviat: les xifres no es podrien refer igual. %1</source>
        <translation>The language has not changed: the figures could not be rebuilt exactly. %1</translation>
    </message>
    <message>
        <source>I si pugen els tipus?</source>
        <translation>What if rates rise?</translation>
    </message>
    <message>
        <source>La quota de cada opció si l&apos;Euríbor puja 1, 2 o 3 punts</source>
        <translation>Each option&apos;s instalment if the Euribor rises by 1, 2 or 3 points</translation>
    </message>
    <message>
        <source>Avançar pagaments</source>
        <translation>Pay early</translation>
    </message>
    <message>
        <source>Tinc diners per avançar: quin deute pago abans, i com?</source>
        <translation>I have money to pay early: which debt do I pay first, and how?</translation>
    </message>
</context>
<context>
    <name>Quotamira</name>
    <message>
        <source>La llengua «%1» no és cap de les que coneix el programa: ca, es o en.</source>
        <translation>The language “%1” is not one the program knows: ca, es or en.</translation>
    </message>
    <message>
        <source>No hi ha prou memòria per acabar l&apos;operació.</source>
        <translation>There is not enough memory to finish the operation.</translation>
    </message>
    <message>
        <source>S&apos;ha produït un error inesperat.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <source>Llengua del programa: ca, es o en.</source>
        <translation>The program&apos;s language: ca, es or en.</translation>
    </message>
    <message>
        <source>LLENGUA</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Calculadora de préstecs per a les llars.</source>
        <translation>Loan calculator for households.</translation>
    </message>
    <message>
        <source>FITXER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Fitxer de la llar (.quotamira) que s&apos;obre en començar.</source>
        <translation>Household file (.quotamira) opened at start.</translation>
    </message>
    <message>
        <source>[FITXER]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>La casella &quot;%1&quot; és buida. Introdueixi-hi un import.</source>
        <translation>The box &quot;%1&quot; is empty. Please enter an amount.</translation>
    </message>
    <message>
        <source>La casella &quot;%1&quot; no conté un nombre vàlid: &quot;%2&quot;. Escrigui només xifres i una coma per als decimals.</source>
        <translation>The box &quot;%1&quot; does not hold a valid number: &quot;%2&quot;. Type only digits, and a comma for the decimals.</translation>
    </message>
    <message>
        <source>Generar full de càlcul</source>
        <translation>Create spreadsheet</translation>
    </message>
    <message>
        <source>Generar full Excel amb les dades presentades a la pantalla</source>
        <translation>Create an Excel sheet with the figures shown on the screen</translation>
    </message>
    <message>
        <source>Desa el full de càlcul com a...</source>
        <translation>Save spreadsheet as...</translation>
    </message>
    <message>
        <source>Desa el full de càlcul amb les dades d&apos;aquesta pantalla on triïs</source>
        <translation>Save the spreadsheet with this screen&apos;s figures where you choose</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: l&apos;import nou, els terminis o el tipus d&apos;interès no són nombres.</source>
        <translation>The calculation of panel “%1” cannot be redone: the new amount, the terms or the interest rate are not numbers.</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: el tipus d&apos;interès, arrodonit a dos decimals, és 0.</source>
        <translation>The calculation of panel “%1” cannot be redone: the interest rate, rounded to two decimals, is 0.</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: el nombre de terminis és fora de l&apos;interval d&apos;1 a %2.</source>
        <translation>The calculation of panel “%1” cannot be redone: the number of terms is outside the range 1 to %2.</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: la quota no es pot calcular.</source>
        <translation>The calculation of panel “%1” cannot be redone: the instalment cannot be worked out.</translation>
    </message>
    <message>
        <source>El càlcul del panell «%1» no es pot refer: %2</source>
        <translation>The calculation of panel “%1” cannot be redone: %2</translation>
    </message>
    <message>
        <source>El càlcul de percentatges no es pot refer.</source>
        <translation>The percentage calculation cannot be redone.</translation>
    </message>
    <message>
        <source>El càlcul de percentatges no es pot refer: %1</source>
        <translation>The percentage calculation cannot be redone: %1</translation>
    </message>
    <message>
        <source>Gràfic</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Imprimeix...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Desa en PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Calculadora del cost dels préstecs</source>
        <extracomment>Desktop entry: the kind of program, shown under or instead of its name in menus.</extracomment>
        <translation>Loan Cost Calculator</translation>
    </message>
    <message>
        <source>Coneix què et costen els préstecs de la llar i què et costaria canviar-los</source>
        <extracomment>Desktop entry: the tooltip of the program in menus.</extracomment>
        <translation>See what your household&apos;s loans cost and what changing them would cost</translation>
    </message>
    <message>
        <source>préstec;hipoteca;quota;deute;finances;</source>
        <extracomment>Desktop entry: words a menu search finds the program by. Each one ends with a semicolon.</extracomment>
        <translation>loan;mortgage;instalment;debt;finance;</translation>
    </message>
    <message>
        <source>Coneix què et costen els préstecs de la llar</source>
        <extracomment>Software centre: one line under the program&apos;s name.</extracomment>
        <translation>See what your household&apos;s loans cost</translation>
    </message>
    <message>
        <source>Quotamira ajuda les llars de Catalunya a veure què els costen avui els préstecs i què els costaria canviar-los: renovar la hipoteca o demanar-ne una de nova, demanar un préstec personal o reagrupar tots els deutes en una hipoteca. A partir de les dades dels últims rebuts, mostra les quotes mensuals, els quadres d&apos;amortització i quina part dels ingressos mensuals es destina a pagar préstecs.</source>
        <extracomment>Software centre: the description&apos;s first paragraph.</extracomment>
        <translation>Quotamira helps a household in Catalonia see what its loans cost today and what it would cost to change them: renewing the mortgage or taking a new one, taking a new personal loan, or regrouping all debts into one mortgage. From the figures of the last receipts it shows the monthly instalments, the amortisation schedules and which share of the monthly income goes to loan instalments.</translation>
    </message>
    <message>
        <source>Cada pas es pot exportar a un full de càlcul, i les xifres de la llar es poden desar en un fitxer propi. El programa parla català, castellà i anglès.</source>
        <extracomment>Software centre: the description&apos;s second paragraph.</extracomment>
        <translation>Each step can be exported to a spreadsheet workbook, and the household&apos;s figures can be saved to a file of its own. The program speaks Catalan, Spanish and English.</translation>
    </message>
    <message>
        <source>Pantalla 1: els préstecs que la llar té avui, a partir dels últims rebuts</source>
        <extracomment>Software centre: caption of the screenshot of screen 1.</extracomment>
        <translation>Screen 1: the loans a household has today, from its last receipts</translation>
    </message>
    <message>
        <source>Pantalla 2: renovar la hipoteca o demanar-ne una de nova, amb el quadre d&apos;amortització</source>
        <extracomment>Software centre: caption of the screenshot of screen 2.</extracomment>
        <translation>Screen 2: renewing the mortgage or taking a new one, with its amortisation schedule</translation>
    </message>
    <message>
        <source>Fitxer de la llar de Quotamira</source>
        <extracomment>File manager: the kind of a .quotamira file.</extracomment>
        <translation>Quotamira household file</translation>
    </message>
    <message>
        <source>Els cinc passos: què es paga avui pels préstecs, renovar la hipoteca o demanar-ne una de nova, un préstec personal nou, reagrupar tots els deutes en una hipoteca i quina part dels ingressos es destina a quotes.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>The five steps: what the loans cost today, renewing the mortgage or taking a new one, a new personal loan, regrouping all debts into one mortgage, and which share of the income goes to instalments.</translation>
    </message>
    <message>
        <source>Cada pas s&apos;exporta a un llibre de full de càlcul (.xlsx), que s&apos;obre amb el programa de fulls de càlcul de l&apos;escriptori.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>Each step is exported to a spreadsheet workbook (.xlsx), which opens in the desktop&apos;s spreadsheet program.</translation>
    </message>
    <message>
        <source>Gràfics, impressió i PDF dels quadres d&apos;amortització i de la comparació de totes les opcions.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>Charts, printing and PDF of the amortisation schedules and of the comparison of every option.</translation>
    </message>
    <message>
        <source>Les xifres de la llar es desen en un fitxer propi (.quotamira), que s&apos;obre des del gestor de fitxers.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>The household&apos;s figures are saved to a file of its own (.quotamira), which opens from the file manager.</translation>
    </message>
    <message>
        <source>Tots els textos en català, castellà i anglès, segons la llengua de l&apos;escriptori o l&apos;opció --lang.</source>
        <extracomment>Release notes: one point of what this version brought.</extracomment>
        <translation>Every text in Catalan, Spanish and English, following the desktop&apos;s language or the --lang option.</translation>
    </message>
    <message>
        <source>El menú principal: instruccions, els cinc passos, ajuda, enllaços, sortida i la llengua del programa</source>
        <extracomment>Software centre: caption of the screenshot of the main menu.</extracomment>
        <translation>The main menu: instructions, the five steps, help, links, exit and the program&apos;s language</translation>
    </message>
    <message>
        <source>Quota de </source>
        <translation>Instalment: </translation>
    </message>
    <message>
        <source>Quota de %1 € </source>
        <translation>Instalment: %1 € </translation>
    </message>
    <message>
        <source>Veure detall</source>
        <translation>Show details</translation>
    </message>
    <message>
        <source>Gràfic del capital pendent i del que es paga cada any</source>
        <translation>Chart of the outstanding capital and of what is paid each year</translation>
    </message>
    <message>
        <source>Imprimeix les dades i el quadre d&apos;amortització</source>
        <translation>Prints the figures and the repayment schedule</translation>
    </message>
    <message>
        <source>Desa les dades i el quadre d&apos;amortització en un fitxer PDF</source>
        <translation>Saves the figures and the repayment schedule in a PDF file</translation>
    </message>
    <message>
        <source>Total Amortitzat</source>
        <translation>Total repaid</translation>
    </message>
    <message>
        <source>Total Interessos</source>
        <translation>Total interest</translation>
    </message>
    <message>
        <source>Import nou</source>
        <translation>New amount</translation>
    </message>
    <message>
        <source>Terminis</source>
        <translation>Instalments</translation>
    </message>
    <message>
        <source>% Interès</source>
        <translation>% Interest</translation>
    </message>
    <message>
        <source>Introdueixi un import</source>
        <translation>Enter an amount</translation>
    </message>
    <message>
        <source>Introdueixi el nombre de terminis</source>
        <translation>Enter the number of monthly instalments</translation>
    </message>
    <message>
        <source>Introdueixi el tipus d&apos;interès anual (%)</source>
        <translation>Enter the annual interest rate (%)</translation>
    </message>
    <message>
        <source>Introdueixi el nombre de terminis (d&apos;1 a %1)</source>
        <translation>Enter the number of monthly instalments (1 to %1)</translation>
    </message>
    <message>
        <source>La casella &quot;%1&quot; conté un import negatiu: &quot;%2&quot;. Una simulació parteix d&apos;un import de 0 o més.</source>
        <translation>The box &quot;%1&quot; holds a negative amount: &quot;%2&quot;. A simulation starts from an amount of 0 or more.</translation>
    </message>
    <message>
        <source>Amb l&apos;import de la casella &quot;%1&quot;, l&apos;import nou és massa gran per escriure&apos;l. Introdueixi-hi un import més petit.</source>
        <translation>With the amount in the box &quot;%1&quot;, the new amount is too large to be written. Enter a smaller amount there.</translation>
    </message>
    <message>
        <source>L&apos;import de la casella &quot;%1&quot; és massa gran per calcular-ne la quota. Introdueixi-hi un import més petit.</source>
        <translation>The amount in the box &quot;%1&quot; is too large to work out its instalment. Enter a smaller amount there.</translation>
    </message>
    <message>
        <source>Desbordament: amb aquests terminis i aquest interès la quota no es pot calcular.</source>
        <translation>Overflow: with these terms and this interest rate the instalment cannot be worked out.</translation>
    </message>
    <message>
        <source>Encara no s&apos;ha calculat la quota d&apos;aquesta simulació: premi primer el botó de calcular.</source>
        <translation>The instalment of this simulation has not been worked out yet: press the calculate button first.</translation>
    </message>
    <message>
        <source>CAP.AMORTIZ.</source>
        <translation>PRINC.REPAID</translation>
    </message>
    <message>
        <source>CAP.AMORTITZ.</source>
        <translation>PRINC.REPAID</translation>
    </message>
    <message>
        <source>TERMINI</source>
        <translation>TERM</translation>
    </message>
    <message>
        <source>QUOTA</source>
        <translation>PAYMENT</translation>
    </message>
    <message>
        <source>INTERESSOS</source>
        <translation>INTEREST</translation>
    </message>
    <message>
        <source>CAP.PENDT.</source>
        <translation>BALANCE</translation>
    </message>
    <message>
        <source>CAP. AMORTITZAT</source>
        <translation>PRINCIPAL REPAID</translation>
    </message>
    <message>
        <source>CAP. PENDT.</source>
        <translation>BALANCE</translation>
    </message>
    <message>
        <source>Pantalla 2</source>
        <translation>Screen 2</translation>
    </message>
    <message>
        <source>Pantalla 3</source>
        <translation>Screen 3</translation>
    </message>
    <message>
        <source>Pantalla 4</source>
        <translation>Screen 4</translation>
    </message>
    <message>
        <source>L&apos;import «%1» no és un nombre vàlid</source>
        <translation>The amount «%1» is not a valid number</translation>
    </message>
    <message>
        <source>Error # %1 se generó por %2</source>
        <translation>Error # %1 raised by %2</translation>
    </message>
    <message>
        <source>Valor de fila no vàlid</source>
        <translation>Invalid row value</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el full de càlcul.</source>
        <translation>The spreadsheet could not be saved.</translation>
    </message>
    <message>
        <source>%1 — * sense desar</source>
        <translation>%1 — * not saved</translation>
    </message>
    <message>
        <source>La carpeta no existeix.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>No hi té permís.</source>
        <translation>You do not have permission.</translation>
    </message>
    <message>
        <source>El disc és ple.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>El fitxer no hi cap.</source>
        <translation>The file does not fit.</translation>
    </message>
    <message>
        <source>El disc és només de lectura.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Ja hi ha una carpeta amb aquest nom.</source>
        <translation>There is already a folder with this name.</translation>
    </message>
    <message>
        <source>Una part del camí no és una carpeta.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>El nom és massa llarg.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>El camí passa per massa enllaços simbòlics.</source>
        <translation>The path goes through too many symbolic links.</translation>
    </message>
    <message>
        <source>El disc ha donat un error de lectura o escriptura.</source>
        <translation>The disk gave a read or write error.</translation>
    </message>
    <message>
        <source>El fitxer o la carpeta ja tenen massa enllaços.</source>
        <translation>The file or the folder already has too many links.</translation>
    </message>
    <message>
        <source>Hi ha massa fitxers oberts alhora; tanqui&apos;n algun i torni-ho a provar.</source>
        <translation>Too many files are open at once; close some and try again.</translation>
    </message>
    <message>
        <source>El fitxer està en ús.</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <source>Ja hi ha un fitxer amb aquest nom.</source>
        <translation>There is already a file with this name.</translation>
    </message>
    <message>
        <source>El sistema ha donat l&apos;error número %1.</source>
        <translation>The system gave error number %1.</translation>
    </message>
    <message>
        <source>«%1» és un enllaç simbòlic d&apos;un altre usuari en una carpeta compartida: no se segueix, perquè podria fer sobreescriure un altre fitxer.</source>
        <translation>«%1» is another user&apos;s symbolic link in a shared folder: it is not followed, because it could make another file be overwritten.</translation>
    </message>
    <message>
        <source>Ja hi ha un fitxer especial amb aquest nom.</source>
        <translation>There is already a special file with this name.</translation>
    </message>
    <message>
        <source>El fitxer és només de lectura.</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>El camí ha canviat mentre es desava.</source>
        <translation>The path changed while saving.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut escriure al disc.</source>
        <translation>Could not write to the disk.</translation>
    </message>
    <message>
        <source>Cal un nom de fitxer.</source>
        <translation>A file name is needed.</translation>
    </message>
    <message>
        <source>%1 no és text UTF-8 vàlid.</source>
        <translation>%1 is not valid UTF-8 text.</translation>
    </message>
    <message>
        <source>%1 conté un caràcter de control (U+%2), que una casella no pot tenir.</source>
        <translation>%1 contains a control character (U+%2), which a box cannot hold.</translation>
    </message>
    <message>
        <source>%1 és massa llarg (més de %2 caràcters).</source>
        <translation>%1 is too long (more than %2 characters).</translation>
    </message>
    <message>
        <source>El text de la casella %1 de la pantalla %2</source>
        <translation>The text of box %1 on screen %2</translation>
    </message>
    <message>
        <source>%1 no és un import que el programa pugui mostrar.</source>
        <translation>%1 is not an amount the program can show.</translation>
    </message>
    <message>
        <source>%1 és negatiu.</source>
        <translation>%1 is negative.</translation>
    </message>
    <message>
        <source>El camp %1 del càlcul del panell %2</source>
        <translation>The field %1 of the calculation of panel %2</translation>
    </message>
    <message>
        <source>El càlcul del panell %1 parteix d&apos;un import nou que no és un import (%2).</source>
        <translation>The calculation of panel %1 starts from a new amount that is not an amount (%2).</translation>
    </message>
    <message>
        <source>El càlcul del panell %1 té un nombre de terminis fora de l&apos;interval d&apos;1 a %2 (%3).</source>
        <translation>The calculation of panel %1 has a number of instalments outside the range 1 to %2 (%3).</translation>
    </message>
    <message>
        <source>El càlcul del panell %1 té un tipus d&apos;interès que no és un nombre positiu (%2).</source>
        <translation>The calculation of panel %1 has an interest rate that is not a positive number (%2).</translation>
    </message>
    <message>
        <source>El càlcul del panell %1 té un tipus d&apos;interès que, arrodonit a dos decimals, és 0 (%2).</source>
        <translation>The calculation of panel %1 has an interest rate that, rounded to two decimals, is 0 (%2).</translation>
    </message>
    <message>
        <source>La pantalla %1 no té cap casella %2 on es pugui escriure.</source>
        <translation>Screen %1 has no box %2 that can be typed into.</translation>
    </message>
    <message>
        <source>La pantalla %1 no té cap casella %2 que el programa calculi.</source>
        <translation>Screen %1 has no box %2 that the program works out.</translation>
    </message>
    <message>
        <source>Parla d&apos;una pantalla que aquest programa no té: %1.</source>
        <translation>It mentions a screen this program does not have: %1.</translation>
    </message>
    <message>
        <source>Marca desfasada una casella calculada que la pantalla %1 no té: %2.</source>
        <translation>It marks as out of date a computed box that screen %1 does not have: %2.</translation>
    </message>
    <message>
        <source>Parla d&apos;un valor de pantalla que aquest programa no té: %1.</source>
        <translation>It mentions a screen value this program does not have: %1.</translation>
    </message>
    <message>
        <source>El valor de pantalla %1 no és un import.</source>
        <translation>The screen value %1 is not an amount.</translation>
    </message>
    <message>
        <source>Parla d&apos;un panell de càlcul que aquest programa no té: %1.</source>
        <translation>It mentions a calculation panel this program does not have: %1.</translation>
    </message>
    <message>
        <source>L&apos;import d&apos;ingressos del càlcul de percentatges</source>
        <translation>The income amount of the percentage calculation</translation>
    </message>
    <message>
        <source>El càlcul de percentatges parteix d&apos;uns ingressos que no són un import positiu (%1).</source>
        <translation>The percentage calculation starts from an income that is not a positive amount (%1).</translation>
    </message>
    <message>
        <source>El càlcul de percentatges parla d&apos;una casella que no coneix: %1.</source>
        <translation>The percentage calculation mentions a box it does not know: %1.</translation>
    </message>
    <message>
        <source>El text de la casella %1 del càlcul de percentatges</source>
        <translation>The text of box %1 of the percentage calculation</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser un objecte.</source>
        <translation>The field %1 should be an object.</translation>
    </message>
    <message>
        <source>Hi falta el camp %1.</source>
        <translation>The field %1 is missing.</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser un text.</source>
        <translation>The field %1 should be a text.</translation>
    </message>
    <message>
        <source>El camp %1 no és text vàlid.</source>
        <translation>The field %1 is not valid text.</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser un nombre.</source>
        <translation>The field %1 should be a number.</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser cert o fals.</source>
        <translation>The field %1 should be true or false.</translation>
    </message>
    <message>
        <source>El fitxer no és un fitxer de Quotamira: no és JSON vàlid (%1 al byte %2).</source>
        <translation>The file is not a Quotamira file: it is not valid JSON (%1 at byte %2).</translation>
    </message>
    <message>
        <source>una seqüència d&apos;escapament que JSON no té, %1</source>
        <translation>an escape sequence JSON does not have, %1</translation>
    </message>
    <message>
        <source>un nombre mal escrit, %1</source>
        <translation>a badly written number, %1</translation>
    </message>
    <message>
        <source>El fitxer és massa gran (més d&apos;1 MiB); un fitxer de Quotamira no en fa mai tant.</source>
        <translation>The file is too large (more than 1 MiB); a Quotamira file is never that big.</translation>
    </message>
    <message>
        <source>El fitxer és buit.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>El fitxer està incomplet: s&apos;acaba a mitges, potser perquè es va tallar en copiar-lo.</source>
        <translation>The file is incomplete: it ends halfway, perhaps because it was cut off while being copied.</translation>
    </message>
    <message>
        <source>El fitxer no és un fitxer de Quotamira: no és text UTF-8.</source>
        <translation>The file is not a Quotamira file: it is not UTF-8 text.</translation>
    </message>
    <message>
        <source>El fitxer no és un fitxer de Quotamira: no és JSON vàlid (error al byte %1).</source>
        <translation>The file is not a Quotamira file: it is not valid JSON (error at byte %1).</translation>
    </message>
    <message>
        <source>El fitxer no és un fitxer de Quotamira: és JSON, però no hi diu %1.</source>
        <translation>The file is not a Quotamira file: it is JSON, but it does not say %1.</translation>
    </message>
    <message>
        <source>El fitxer no diu de quina versió del format és (camp %1).</source>
        <translation>The file does not say which version of the format it is (field %1).</translation>
    </message>
    <message>
        <source>El fitxer és de la versió %1 del format, més nova que la que aquest programa sap llegir (%2.x). Obri&apos;l amb una versió més nova de Quotamira.</source>
        <translation>The file is in version %1 of the format, newer than this program can read (%2.x). Open it with a newer version of Quotamira.</translation>
    </message>
    <message>
        <source>El fitxer és de la versió %1 del format, que aquest programa no sap llegir (llegeix la %2.x).</source>
        <translation>The file is in version %1 of the format, which this program cannot read (it reads %2.x).</translation>
    </message>
    <message>
        <source>El camp %1 hauria de ser una llista de noms de casella.</source>
        <translation>The field %1 should be a list of box names.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el fitxer %1. %2</source>
        <translation>The file %1 could not be saved. %2</translation>
    </message>
    <message>
        <source>No es pot obrir el fitxer %1. %2</source>
        <translation>The file %1 cannot be opened. %2</translation>
    </message>
    <message>
        <source>El fitxer no existeix.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>No té permís per llegir-lo.</source>
        <translation>You do not have permission to read it.</translation>
    </message>
    <message>
        <source>És una carpeta, no un fitxer.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>No és un fitxer normal.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Les dades farien un fitxer de més d&apos;1 MiB.</source>
        <translation>The figures would make a file of more than 1 MiB.</translation>
    </message>
    <message>
        <source>No s&apos;ha trobat cap aplicació per obrir el full de càlcul. El fitxer és a: %1</source>
        <translation>No application was found to open the spreadsheet. The file is at: %1</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir el full de càlcul. El fitxer és a: %1</source>
        <translation>The spreadsheet could not be opened. The file is at: %1</translation>
    </message>
    <message>
        <source>Aquesta pantalla no té full de càlcul.</source>
        <translation>This screen has no spreadsheet.</translation>
    </message>
    <message>
        <source>Desitja desar el full de càlcul en una altra carpeta?</source>
        <translation>Do you want to save the spreadsheet in another folder?</translation>
    </message>
    <message>
        <source>El rang %1 és massa gran.</source>
        <translation>The range %1 is too large.</translation>
    </message>
    <message>
        <source>La fila %1 és fora del full.</source>
        <translation>Row %1 is outside the sheet.</translation>
    </message>
    <message>
        <source>La columna %1 és fora del full.</source>
        <translation>Column %1 is outside the sheet.</translation>
    </message>
    <message>
        <source>El valor de %1 no pot ser de tipus booleà.</source>
        <translation>The value of %1 cannot be of type boolean.</translation>
    </message>
    <message>
        <source>El valor de %1 no pot ser de tipus nombre.</source>
        <translation>The value of %1 cannot be of type number.</translation>
    </message>
    <message>
        <source>El valor de %1 no pot ser de tipus text.</source>
        <translation>The value of %1 cannot be of type text.</translation>
    </message>
    <message>
        <source>L&apos;adreça &quot;%1&quot; no és vàlida.</source>
        <translation>The address &quot;%1&quot; is not valid.</translation>
    </message>
    <message>
        <source>No es poden combinar files o columnes senceres.</source>
        <translation>Whole rows or columns cannot be merged.</translation>
    </message>
    <message>
        <source>No es pot posar un valor a una fila o columna sencera.</source>
        <translation>A value cannot be put in a whole row or column.</translation>
    </message>
    <message>
        <source>Una fila no té amplada de columna.</source>
        <translation>A row has no column width.</translation>
    </message>
    <message>
        <source>El valor %1 no és vàlid per a %2.</source>
        <translation>The value %1 is not valid for %2.</translation>
    </message>
    <message>
        <source>No es pot fer servir la carpeta %1 per als fulls de càlcul: %2.</source>
        <translation>The folder %1 cannot be used for spreadsheets: %2.</translation>
    </message>
    <message>
        <source>no s&apos;hi pot accedir</source>
        <translation>it cannot be accessed</translation>
    </message>
    <message>
        <source>és un enllaç simbòlic</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>no és una carpeta</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>és d&apos;un altre usuari</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>altres usuaris hi tenen accés</source>
        <translation>other users have access to it</translation>
    </message>
    <message>
        <source>no se&apos;n poden posar els permisos</source>
        <translation>its permissions cannot be set</translation>
    </message>
    <message>
        <source>no hi ha permís per crear-la</source>
        <translation>there is no permission to create it</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut crear</source>
        <translation>it could not be created</translation>
    </message>
    <message>
        <source>no hi ha permís per crear-hi una carpeta</source>
        <translation>there is no permission to create a folder in it</translation>
    </message>
    <message>
        <source>no s&apos;hi ha pogut crear una carpeta</source>
        <translation>a folder could not be created in it</translation>
    </message>
    <message>
        <source>DETALLS SITUACIÓ ACTUAL</source>
        <translation>DETAILS OF THE CURRENT SITUATION</translation>
    </message>
    <message>
        <source>% TIPUS</source>
        <translation>% RATE</translation>
    </message>
    <message>
        <source>CAP. INICIAL</source>
        <translation>INITIAL CAP.</translation>
    </message>
    <message>
        <source>TERMINIS</source>
        <translation>TERMS</translation>
    </message>
    <message>
        <source>INTERESSOS ACTUAL</source>
        <translation>CURRENT INTEREST</translation>
    </message>
    <message>
        <source>CAP. AMORTITZAT.</source>
        <translation>CAP. REPAID.</translation>
    </message>
    <message>
        <source>QUOTA ACTUAL</source>
        <translation>CURRENT INSTALMENT</translation>
    </message>
    <message>
        <source>CAP. PENDENT</source>
        <translation>CAP. OUTSTANDING</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>DETALLS RENOVAR HIPOTECA</source>
        <translation>DETAILS OF RENEWING THE MORTGAGE</translation>
    </message>
    <message>
        <source>DETALLS DEMANANDAR NOVA HIPOTECA</source>
        <translation>DETAILS OF TAKING A NEW MORTGAGE</translation>
    </message>
    <message>
        <source>RENOVANT HIPOTECA ACTUAL</source>
        <translation>RENEWING THE CURRENT MORTGAGE</translation>
    </message>
    <message>
        <source>DEMANANT NOVA HIPOTECA</source>
        <translation>TAKING A NEW MORTGAGE</translation>
    </message>
    <message>
        <source>DEMANAR NOU PRÉSTEC</source>
        <translation>TAKING A NEW LOAN</translation>
    </message>
    <message>
        <source>no hi ha permís per escriure-hi</source>
        <translation>there is no permission to write there</translation>
    </message>
    <message>
        <source>el disc és ple</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>el disc només es pot llegir</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>la carpeta no existeix</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ja hi ha un fitxer amb aquest nom</source>
        <translation>there is already a file with this name</translation>
    </message>
    <message>
        <source>no hi ha prou memòria</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>error de lectura o escriptura al disc</source>
        <translation>read or write error on the disk</translation>
    </message>
    <message>
        <source>error del sistema %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut crear el fitxer</source>
        <translation>the file could not be created</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut fer servir un fitxer temporal</source>
        <translation>a temporary file could not be used</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut escriure al disc (potser és ple)</source>
        <translation>could not write to the disk (it may be full)</translation>
    </message>
    <message>
        <source>error intern de l&apos;escriptor de fulls (%1)</source>
        <translation>internal error of the spreadsheet writer (%1)</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el full de càlcul %1: %2.</source>
        <translation>The spreadsheet %1 could not be saved: %2.</translation>
    </message>
    <message>
        <source>Full1</source>
        <translation>Sheet1</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut afegir el full</source>
        <translation>the sheet could not be added</translation>
    </message>
    <message>
        <source>Aquesta aplicació ja té un llibre.</source>
        <translation>This application already has a workbook.</translation>
    </message>
    <message>
        <source>El llibre ja s&apos;ha lliurat.</source>
        <translation>The workbook has already been handed over.</translation>
    </message>
    <message>
        <source>El text és massa llarg per a una cel·la (%1 caràcters com a màxim).</source>
        <translation>The text is too long for a cell (%1 characters at most).</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut carregar la biblioteca dels fulls de càlcul (%1): %2.</source>
        <translation>The spreadsheet library could not be loaded (%1): %2.</translation>
    </message>
    <message>
        <source>no es troba</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>La biblioteca dels fulls de càlcul no té %1: potser no és la versió esperada.</source>
        <translation>The spreadsheet library has no %1: it may not be the expected version.</translation>
    </message>
    <message>
        <source>Import no vàlid</source>
        <translation>Invalid amount</translation>
    </message>
    <message>
        <source>Resultat desfasat: les dades han canviat des del càlcul. Torna a calcular.</source>
        <translation>Out-of-date result: the figures have changed since the calculation. Calculate again.</translation>
    </message>
    <message>
        <source>Hi ha xifres que no s&apos;han desat. Desitja desar-les abans d&apos;obrir un altre fitxer?</source>
        <translation>Some figures have not been saved. Do you want to save them before opening another file?</translation>
    </message>
    <message>
        <source>Quadre d&apos;amortització, %1</source>
        <translation>Amortisation schedule, %1</translation>
    </message>
    <message>
        <source>Gràfic desfasat: les xifres han canviat des de l&apos;últim càlcul. Torni a calcular per veure&apos;l al dia.</source>
        <translation>Out-of-date chart: the figures have changed since the last calculation. Calculate again to bring it up to date.</translation>
    </message>
    <message>
        <source>Tanca</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tanca el gràfic</source>
        <translation>Close the chart</translation>
    </message>
    <message>
        <source>Gràfic de la comparació</source>
        <translation>Comparison chart</translation>
    </message>
    <message>
        <source>Deute pendent mes a mes de cada opció</source>
        <translation>Outstanding debt month by month for each option</translation>
    </message>
    <message>
        <source>Total a pagar de cada opció</source>
        <translation>Total to pay for each option</translation>
    </message>
    <message>
        <source>Total a pagar</source>
        <translation>Total to pay</translation>
    </message>
    <message>
        <source>Deute pendent mes a mes</source>
        <translation>Outstanding debt month by month</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Deute pendent (€)</source>
        <translation>Outstanding debt (€)</translation>
    </message>
    <message>
        <source>Opció</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Total a pagar (€)</source>
        <translation>Total to pay (€)</translation>
    </message>
    <message>
        <source>Encara no hi ha cap opció calculada per comparar.</source>
        <translation>No option has been calculated to compare yet.</translation>
    </message>
    <message>
        <source>%1 La més barata en total: %2.</source>
        <translation>%1 The cheapest in total: %2.</translation>
    </message>
    <message>
        <source>%1 · la més barata</source>
        <translation>%1 · the cheapest</translation>
    </message>
    <message>
        <source>%1. %2: %3 € en total, la més barata</source>
        <translation>%1. %2: %3 € in total, the cheapest</translation>
    </message>
    <message>
        <source>%1. %2: %3 € en total</source>
        <translation>%1. %2: %3 € in total</translation>
    </message>
    <message>
        <source>Dades del càlcul</source>
        <translation>Calculation figures</translation>
    </message>
    <message>
        <source>Resultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Quota mensual</source>
        <translation>Monthly instalment</translation>
    </message>
    <message>
        <source>Total amortitzat</source>
        <translation>Total repaid</translation>
    </message>
    <message>
        <source>Total interessos</source>
        <translation>Total interest</translation>
    </message>
    <message>
        <source>Total pagat</source>
        <translation>Total paid</translation>
    </message>
    <message>
        <source>Quadre d&apos;amortització</source>
        <translation>Amortisation schedule</translation>
    </message>
    <message>
        <source>Pàgina %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut començar a imprimir ni a escriure el document.</source>
        <translation>Could not start printing or writing the document.</translation>
    </message>
    <message>
        <source>S&apos;ha cancel·lat abans d&apos;acabar.</source>
        <translation>Cancelled before it finished.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el PDF a «%1». %2</source>
        <translation>The PDF could not be saved to «%1». %2</translation>
    </message>
    <message>
        <source>S&apos;ha cancel·lat: no s&apos;ha desat el PDF a «%1».</source>
        <translation>Cancelled: the PDF was not saved to «%1».</translation>
    </message>
    <message>
        <source>S&apos;està desant el PDF...</source>
        <translation>Saving the PDF...</translation>
    </message>
    <message>
        <source>Imprimeix</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>No s&apos;ha imprès res.</source>
        <translation>Nothing was printed.</translation>
    </message>
    <message>
        <source>S&apos;està imprimint...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>Gràfic del quadre d&apos;amortització</source>
        <translation>Amortisation schedule chart</translation>
    </message>
    <message>
        <source>Capital pendent mes a mes</source>
        <translation>Outstanding capital month by month</translation>
    </message>
    <message>
        <source>Interessos i capital pagats per any</source>
        <translation>Interest and capital paid per year</translation>
    </message>
    <message>
        <source>Interessos</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>Capital amortitzat</source>
        <translation>Capital repaid</translation>
    </message>
    <message>
        <source>Capital pendent</source>
        <translation>Outstanding capital</translation>
    </message>
    <message>
        <source>Capital pendent (€)</source>
        <translation>Outstanding capital (€)</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Pagat (€)</source>
        <translation>Paid (€)</translation>
    </message>
    <message>
        <source>Encara no s&apos;ha calculat cap quadre d&apos;amortització.</source>
        <translation>No amortisation schedule has been calculated yet.</translation>
    </message>
    <message>
        <source>Quadre de %1. Capital pendent: %2 al començament i %3 al final. Total d&apos;interessos %4, total amortitzat %5.</source>
        <translation>Schedule of %1. Outstanding capital: %2 at the start and %3 at the end. Total interest %4, total repaid %5.</translation>
    </message>
    <message>
        <source>%1 %2: %3 d&apos;interessos i %4 de capital.</source>
        <translation>%1 %2: %3 of interest and %4 of capital.</translation>
    </message>
    <message>
        <source>Import de partida</source>
        <translation>Starting amount</translation>
    </message>
    <message>
        <source>Despeses (incloses a l&apos;import de partida)</source>
        <translation>Expenses (included in the starting amount)</translation>
    </message>
    <message>
        <source>Import addicional</source>
        <translation>Additional amount</translation>
    </message>
    <message>
        <source>Import nou (capital del préstec)</source>
        <translation>New amount (loan capital)</translation>
    </message>
    <message>
        <source>Tipus d&apos;interès anual</source>
        <translation>Annual interest rate</translation>
    </message>
    <message>
        <source>Cost anual efectiu, amb les despeses: %1.</source>
        <translation>Effective annual cost, with the expenses: %1.</translation>
    </message>
    <message>
        <source>El cost anual efectiu no es pot donar: l&apos;import rebut (l&apos;import nou menys les despeses) és 0 o menys, o les quotes no el cobreixen.</source>
        <translation>The effective annual cost cannot be given: the amount received (the new amount minus the expenses) is 0 or less, or the instalments do not cover it.</translation>
    </message>
    <message>
        <source>%1 Atenció: les caselles d&apos;aquesta simulació han canviat després d&apos;aquest càlcul; aquí es mostra l&apos;últim càlcul.</source>
        <translation>%1 Note: the boxes of this simulation have changed since this calculation; the last calculation is shown here.</translation>
    </message>
    <message>
        <source>Gràfic · %1</source>
        <translation>Chart · %1</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir cap navegador. Copia aquesta adreça al teu navegador:

%1</source>
        <translation>No browser could be opened. Copy this address into your browser:

%1</translation>
    </message>
    <message>
        <source>Fitxers de Quotamira (*.quotamira)</source>
        <translation>Quotamira files (*.quotamira)</translation>
    </message>
    <message>
        <source>Desa com a</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Obre</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Desa el full de càlcul com a</source>
        <translation>Save the spreadsheet as</translation>
    </message>
    <message>
        <source>Fulls de càlcul (*.xlsx)</source>
        <translation>Spreadsheets (*.xlsx)</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut llegir el full de càlcul %1: %2</source>
        <translation>The spreadsheet %1 could not be read: %2</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el full de càlcul «%1». %2</source>
        <translation>The spreadsheet «%1» could not be saved. %2</translation>
    </message>
    <message>
        <source>Desa en PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 € en total, deute pendent durant %n mesos</source>
        <translation>
            <numerusform>%1: %2 € in total, debt outstanding for %n month</numerusform>
            <numerusform>%1: %2 € in total, debt outstanding for %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparació de %n opcions. %1.</source>
        <translation>
            <numerusform>Comparison of a single option. %1.</numerusform>
            <numerusform>Comparison of %n options. %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mesos</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Anys (de %n en %n)</source>
        <translation>
            <numerusform>Year</numerusform>
            <numerusform>Years (in steps of %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Primers %n anys</source>
        <translation>
            <numerusform>First year</numerusform>
            <numerusform>First %n years</numerusform>
        </translation>
    </message>
    <message>
        <source>La pantalla %1 no té cap opció %2 per triar.</source>
        <translation>Window %1 has no choice %2 to make.</translation>
    </message>
    <message>
        <source>L&apos;opció %1 de la pantalla %2 no pot valer %3.</source>
        <translation>Choice %1 of window %2 cannot be %3.</translation>
    </message>
    <message>
        <source>Gràfic de la pujada de tipus</source>
        <translation>Rate rise chart</translation>
    </message>
    <message>
        <source>Quota mensual de cada opció segons la pujada</source>
        <translation>Each option&apos;s monthly instalment by the rise</translation>
    </message>
    <message>
        <source>Quota mensual segons la pujada</source>
        <translation>Monthly instalment by the rise</translation>
    </message>
    <message>
        <source>Pujada (punts)</source>
        <translation>Rise (points)</translation>
    </message>
    <message>
        <source>Quota mensual (€)</source>
        <translation>Monthly instalment (€)</translation>
    </message>
    <message>
        <source>%1: %2 €</source>
        <translation>%1: %2 €</translation>
    </message>
    <message>
        <source>%1 % dels ingressos</source>
        <translation>%1 % of the income</translation>
    </message>
    <message>
        <source>Encara no hi ha cap opció calculada.</source>
        <translation>No option has been worked out yet.</translation>
    </message>
    <message>
        <source>Quota mensual ara i amb +1, +2 i +3 punts. %1.</source>
        <translation>Monthly instalment now and with +1, +2 and +3 points. %1.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>frmAyuda</name>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>frmComparativa</name>
    <message>
        <source>Opció</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Quota mensual</source>
        <translation>Monthly instalment</translation>
    </message>
    <message>
        <source>Diferència mensual</source>
        <translation>Monthly difference</translation>
    </message>
    <message>
        <source>Total a pagar</source>
        <translation>Total to pay</translation>
    </message>
    <message>
        <source>Diferència total</source>
        <translation>Total difference</translation>
    </message>
    <message>
        <source>Mesos fins a acabar</source>
        <translation>Months to finish</translation>
    </message>
    <message>
        <source>Despeses</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Import addicional</source>
        <translation>Additional amount</translation>
    </message>
    <message>
        <source>Cost anual efectiu</source>
        <translation>Effective annual cost</translation>
    </message>
    <message>
        <source>% sobre ingressos</source>
        <translation>% of income</translation>
    </message>
    <message>
        <source>%1, %2 (&quot;%3&quot;)</source>
        <translation>%1, %2 (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1 (desfasada)</source>
        <translation>%1 (out of date)</translation>
    </message>
    <message>
        <source>Comparativa: quant pagaré en total amb cada opció?</source>
        <translation>Comparison: how much will I pay in total with each option?</translation>
    </message>
    <message>
        <source>Què pagaràs cada mes, quant pagaràs en total i fins quan, amb cada opció que has calculat a les pantalles 2, 3 i 4, comparat amb el que pagues ara (pantalla 1).</source>
        <translation>What you will pay each month, how much you will pay in total and until when, with each option you have worked out on screens 2, 3 and 4, compared with what you pay now (screen 1).</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ajuda de la comparativa</source>
        <translation>Help on the comparison</translation>
    </message>
    <message>
        <source>Gràfic del deute pendent i del total a pagar de cada opció</source>
        <translation>Chart of the debt still owed and the total to pay with each option</translation>
    </message>
    <message>
        <source>Imprimeix la comparativa</source>
        <translation>Print the comparison</translation>
    </message>
    <message>
        <source>Desa la comparativa en un fitxer PDF</source>
        <translation>Save the comparison as a PDF file</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Close the screen</translation>
    </message>
    <message numerus="yes">
        <source>encara no s&apos;han calculat %1 (prem el botó de calcular de la seva pantalla)</source>
        <translation>
            <numerusform>%1 has not been worked out yet (press the calculate button on its screen)</numerusform>
            <numerusform>%1 have not been worked out yet (press the calculate button on their screen)</numerusform>
        </translation>
    </message>
    <message>
        <source>el préstec %1 de la pantalla 1 no s&apos;amortitza (la quota no cobreix els interessos o no acaba en %2 mesos), i les opcions que el mantenen no tenen total ni mesos</source>
        <translation>the loan %1 on screen 1 is never paid off (the instalment does not cover the interest or it does not end within %2 months), and the options that keep it have no total and no months</translation>
    </message>
    <message>
        <source>no hi ha ingressos mensuals a la pantalla 5, i el percentatge sobre ingressos no es pot calcular</source>
        <translation>there is no monthly income on screen 5, so the share of income cannot be worked out</translation>
    </message>
    <message>
        <source>el cost anual efectiu no es pot donar quan l&apos;import rebut (l&apos;import nou menys les despeses) és 0 o menys, o quan les quotes no el cobreixen</source>
        <translation>the effective annual cost cannot be given when the amount received (the new amount less the expenses) is 0 or less, or when the instalments do not cover it</translation>
    </message>
    <message>
        <source>«—» vol dir que la xifra no es pot donar: %1.</source>
        <translation>“—” means that the figure cannot be given: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Caselles de la pantalla 1 que no es poden llegir i compten 0: %1.</source>
        <translation>
            <numerusform>Box on screen 1 that cannot be read and counts as 0: %1.</numerusform>
            <numerusform>Boxes on screen 1 that cannot be read and count as 0: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Desfasades: %1 mostren l&apos;últim càlcul, però alguna casella de la seva pantalla ha canviat després; torna a calcular.</source>
        <translation>
            <numerusform>Out of date: %1 shows the last calculation, but a box on its screen has changed since; calculate again.</numerusform>
            <numerusform>Out of date: %1 show the last calculation, but a box on their screen has changed since; calculate again.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encara no hi ha res per comparar: calcula alguna opció a les pantalles 2, 3 o 4 i aquí la veuràs comparada amb el que pagues ara.</source>
        <translation>Nothing to compare yet: work out an option on screens 2, 3 or 4 and you will see it here compared with what you pay now.</translation>
    </message>
    <message>
        <source>Encara no hi ha res per comparar: omple els préstecs que pagues ara a la pantalla 1 i calcula alguna opció a les pantalles 2, 3 o 4.</source>
        <translation>Nothing to compare yet: fill in the loans you pay now on screen 1 and work out an option on screens 2, 3 or 4.</translation>
    </message>
    <message>
        <source>Encara no hi ha res per comparar: omple els préstecs que pagues ara a la pantalla 1, o calcula una altra opció a les pantalles 2, 3 o 4.</source>
        <translation>Nothing to compare yet: fill in the loans you pay now on screen 1, or work out another option on screens 2, 3 or 4.</translation>
    </message>
    <message>
        <source>La més barata en total: %1, %2 €.</source>
        <translation>Cheapest in total: %1, %2 €.</translation>
    </message>
    <message>
        <source>La quota mensual més baixa: %1, %2 € al mes.</source>
        <translation>Lowest monthly instalment: %1, %2 € a month.</translation>
    </message>
    <message>
        <source>%1 costa en total el mateix que ara, amb %2 € d&apos;import addicional rebut.</source>
        <translation>%1 costs the same in total as now, with %2 € of additional amount received.</translation>
    </message>
    <message>
        <source>%1 costa en total %2 € més que ara, amb %3 € d&apos;import addicional rebut.</source>
        <translation>%1 costs %2 € more in total than now, with %3 € of additional amount received.</translation>
    </message>
    <message>
        <source>%1 costa en total %2 € menys que ara, amb %3 € d&apos;import addicional rebut.</source>
        <translation>%1 costs %2 € less in total than now, with %3 € of additional amount received.</translation>
    </message>
    <message>
        <source>%1 costa en total el mateix que ara.</source>
        <translation>%1 costs the same in total as now.</translation>
    </message>
    <message>
        <source>%1 costa en total %2 € més que ara.</source>
        <translation>%1 costs %2 € more in total than now.</translation>
    </message>
    <message>
        <source>%1 costa en total %2 € menys que ara.</source>
        <translation>%1 costs %2 € less in total than now.</translation>
    </message>
    <message>
        <source>Renovar hipoteca (pantalla 2)</source>
        <translation>Renew mortgage (screen 2)</translation>
    </message>
    <message>
        <source>Hipoteca nova (pantalla 2)</source>
        <translation>New mortgage (screen 2)</translation>
    </message>
    <message>
        <source>Préstec personal nou (pantalla 3)</source>
        <translation>New personal loan (screen 3)</translation>
    </message>
    <message>
        <source>Reagrupar renovant (pantalla 4)</source>
        <translation>Consolidate by renewing (screen 4)</translation>
    </message>
    <message>
        <source>Reagrupar amb hipoteca nova (pantalla 4)</source>
        <translation>Consolidate with a new mortgage (screen 4)</translation>
    </message>
    <message>
        <source>Situació actual</source>
        <translation>Current situation</translation>
    </message>
    <message>
        <source>I si pugen els tipus?</source>
        <translation>What if rates rise?</translation>
    </message>
    <message>
        <source>La quota de cada opció si l&apos;Euríbor puja 1, 2 o 3 punts</source>
        <translation>Each option&apos;s instalment if the Euribor rises by 1, 2 or 3 points</translation>
    </message>
    <message>
        <source>Recupera el cost al mes</source>
        <translation>Pays back its cost in month</translation>
    </message>
    <message>
        <source>%1 recupera les despeses al mes %2.</source>
        <translation>%1 pays back its expenses in month %2.</translation>
    </message>
    <message>
        <source>%1 només recupera les despeses al final, al mes %2, amb l&apos;últim pagament.</source>
        <translation>%1 only pays back its expenses at the very end, in month %2, with the last payment.</translation>
    </message>
    <message>
        <source>%1 no va mai per davant de la situació actual, i en total costa %2 € més.</source>
        <translation>%1 is never ahead of the current situation, and costs %2 € more in total.</translation>
    </message>
    <message>
        <source>%1 va per davant a estones entre els mesos %2 i %3, però en total costa %4 € més.</source>
        <translation>%1 is ahead at times between months %2 and %3, but costs %4 € more in total.</translation>
    </message>
    <message>
        <source>%1 va per davant només al mes %2, però en total costa %3 € més.</source>
        <translation>%1 is ahead only in month %2, but costs %3 € more in total.</translation>
    </message>
    <message>
        <source>%1 va per davant dels mesos %2 a %3, però en total costa %4 € més.</source>
        <translation>%1 is ahead in months %2 to %3, but costs %4 € more in total.</translation>
    </message>
    <message>
        <source>Per veure quan es recuperen les despeses, es resta l&apos;import addicional rebut del que ha pagat i deu cada opció.</source>
        <translation>To see when the expenses are paid back, the additional amount received is taken off what each option has paid and still owes.</translation>
    </message>
    <message>
        <source>Avançar pagaments</source>
        <translation>Pay early</translation>
    </message>
    <message>
        <source>Què estalvies avançant diners a un préstec o pagant un extra cada mes</source>
        <translation>What you save by paying money early on a loan or paying extra every month</translation>
    </message>
</context>
<context>
    <name>frmEstalvis</name>
    <message>
        <source>Manera</source>
        <translation>Way</translation>
    </message>
    <message>
        <source>Quota mensual</source>
        <translation>Monthly instalment</translation>
    </message>
    <message>
        <source>Mesos que queden</source>
        <translation>Months left</translation>
    </message>
    <message>
        <source>Total a pagar</source>
        <translation>Total to pay</translation>
    </message>
    <message>
        <source>Interessos</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>Estalvi d&apos;interessos</source>
        <translation>Interest saved</translation>
    </message>
    <message>
        <source>Comissió</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Estalvi net</source>
        <translation>Net saving</translation>
    </message>
    <message>
        <source>Sense avançar</source>
        <translation>Without paying early</translation>
    </message>
    <message>
        <source>Reduint la quota</source>
        <translation>Lowering the instalment</translation>
    </message>
    <message>
        <source>Reduint el termini</source>
        <translation>Shortening the term</translation>
    </message>
    <message>
        <source>Préstec</source>
        <translation>Loan</translation>
    </message>
    <message>
        <source>Cap. Pendent</source>
        <translation>Outstanding</translation>
    </message>
    <message>
        <source>% Tipus</source>
        <translation>% Rate</translation>
    </message>
    <message>
        <source>Acaba al mes sense extra</source>
        <translation>Ends in month without extra</translation>
    </message>
    <message>
        <source>Acaba al mes, primer el tipus més alt</source>
        <translation>Ends in month, highest rate first</translation>
    </message>
    <message>
        <source>Acaba al mes, primer el deute més petit</source>
        <translation>Ends in month, smallest debt first</translation>
    </message>
    <message>
        <source>Pla</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Mesos fins a acabar</source>
        <translation>Months until done</translation>
    </message>
    <message>
        <source>Sense extra</source>
        <translation>Without extra</translation>
    </message>
    <message>
        <source>Primer el tipus més alt</source>
        <translation>Highest rate first</translation>
    </message>
    <message>
        <source>Primer el deute més petit</source>
        <translation>Smallest debt first</translation>
    </message>
    <message>
        <source>Tinc diners per avançar: quin deute pago abans, i com?</source>
        <translation>I have money to pay early: which debt do I pay first, and how?</translation>
    </message>
    <message>
        <source>Si tens uns estalvis, tria un préstec i l&apos;import que vols avançar: veuràs què t&apos;estalvies reduint la quota o reduint el termini, comissió descomptada. Si pots pagar una mica més cada mes, veuràs en quin ordre acabes abans amb tots els deutes de la pantalla 1.</source>
        <translation>If you have some savings, choose a loan and the amount you want to pay early: you will see what you save by lowering the instalment or by shortening the term, after the fee. If you can pay a little more every month, you will see in which order you finish all the debts of screen 1 sooner.</translation>
    </message>
    <message>
        <source>Cap préstec amb xifres</source>
        <translation>No loan with figures</translation>
    </message>
    <message>
        <source>Préstec a avançar</source>
        <translation>Loan to pay early</translation>
    </message>
    <message>
        <source>Import a avançar</source>
        <translation>Amount to pay early</translation>
    </message>
    <message>
        <source>Després del pagament número</source>
        <translation>After payment number</translation>
    </message>
    <message>
        <source>Comissió (%)</source>
        <translation>Fee (%)</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcula què estalvies avançant aquest import</source>
        <translation>Works out what you save by paying this amount early</translation>
    </message>
    <message>
        <source>Import extra cada mes</source>
        <translation>Extra amount every month</translation>
    </message>
    <message>
        <source>Calcular el pla</source>
        <translation>Calculate the plan</translation>
    </message>
    <message>
        <source>Calcula quan acabes cada deute pagant aquest import extra cada mes</source>
        <translation>Works out when you finish each debt paying this extra amount every month</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ajuda per avançar pagaments</source>
        <translation>Help on paying early</translation>
    </message>
    <message>
        <source>Gràfic del deute de cada préstec amb el millor ordre i sense extra</source>
        <translation>Chart of each loan&apos;s debt with the better order and without extra</translation>
    </message>
    <message>
        <source>Imprimeix aquesta pantalla</source>
        <translation>Print this screen</translation>
    </message>
    <message>
        <source>Desa aquesta pantalla en un fitxer PDF</source>
        <translation>Save this screen as a PDF file</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Leave the screen</translation>
    </message>
    <message>
        <source>Tots els deutes</source>
        <translation>All debts</translation>
    </message>
    <message>
        <source>No hi ha cap préstec per avançar: omple els préstecs que pagues ara a la pantalla 1 o calcula alguna opció a les pantalles 2, 3 o 4.</source>
        <translation>There is no loan to pay early: fill in the loans you pay now on screen 1 or calculate an option on screens 2, 3 or 4.</translation>
    </message>
    <message>
        <source>L&apos;import a avançar ha de ser més gran que 0.</source>
        <translation>The amount to pay early must be greater than 0.</translation>
    </message>
    <message>
        <source>El préstec %1 no s&apos;amortitza: la quota no cobreix els interessos, o no acaba en %2 mesos. Revisa&apos;l a la pantalla 1.</source>
        <translation>The loan %1 is never repaid: its instalment does not cover the interest, or it does not end within %2 months. Check it on screen 1.</translation>
    </message>
    <message>
        <source>El pagament número ha de ser un nombre enter entre 0 (abans del pròxim pagament) i %1, l&apos;últim abans d&apos;acabar aquest préstec.</source>
        <translation>The payment number must be a whole number from 0 (before the next payment) to %1, the last one before this loan ends.</translation>
    </message>
    <message>
        <source>La comissió no pot ser negativa: escriu 0 si no n&apos;hi ha.</source>
        <translation>The fee cannot be negative: type 0 if there is none.</translation>
    </message>
    <message>
        <source>Les xifres d&apos;aquest càlcul són massa grans per escriure-les.</source>
        <translation>The figures of this calculation are too large to write.</translation>
    </message>
    <message>
        <source>Amb aquest import el préstec queda pagat del tot: n&apos;avances %1 €, el que queda per pagar després del pagament %2.</source>
        <translation>With this amount the loan is paid off: you pay %1 € early, what is left to pay after payment %2.</translation>
    </message>
    <message>
        <source>Reduint el termini estalvies més: %1 € nets, %2 € més que reduint la quota.</source>
        <translation>Shortening the term saves more: %1 € net, %2 € more than lowering the instalment.</translation>
    </message>
    <message>
        <source>Reduint la quota estalvies més: %1 € nets, %2 € més que reduint el termini.</source>
        <translation>Lowering the instalment saves more: %1 € net, %2 € more than shortening the term.</translation>
    </message>
    <message>
        <source>Les dues maneres estalvien el mateix: %1 € nets.</source>
        <translation>Both ways save the same: %1 € net.</translation>
    </message>
    <message numerus="yes">
        <source>Reduint la quota pagaràs %1 € al mes en lloc de %2 €, els mateixos %n mesos.</source>
        <translation>
            <numerusform>Lowering the instalment you will pay %1 € a month instead of %2 €, for the same %n month.</numerusform>
            <numerusform>Lowering the instalment you will pay %1 € a month instead of %2 €, for the same %n months.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reduint el termini continuaràs pagant %1 € al mes, però acabaràs %n mesos abans.</source>
        <translation>
            <numerusform>Shortening the term you will keep paying %1 € a month, but finish %n month sooner.</numerusform>
            <numerusform>Shortening the term you will keep paying %1 € a month, but finish %n months sooner.</numerusform>
        </translation>
    </message>
    <message>
        <source>T&apos;estalvies %1 € d&apos;interessos, %2 € nets de comissió.</source>
        <translation>You save %1 € of interest, %2 € after the fee.</translation>
    </message>
    <message>
        <source>Compte: on l&apos;estalvi net és negatiu, la comissió costa més que els interessos que t&apos;estalvies.</source>
        <translation>Careful: where the net saving is negative, the fee costs more than the interest you save.</translation>
    </message>
    <message>
        <source>L&apos;import extra cada mes no pot ser negatiu.</source>
        <translation>The extra amount every month cannot be negative.</translation>
    </message>
    <message>
        <source>A la pantalla 1 no hi ha cap préstec amb capital pendent: omple-hi els préstecs que pagues ara per veure el pla.</source>
        <translation>Screen 1 has no loan with an outstanding capital: fill in the loans you pay now there to see the plan.</translation>
    </message>
    <message>
        <source>Amb %1 € més cada mes els deutes no s&apos;acaben de pagar en cap dels dos ordres: revisa les quotes de la pantalla 1.</source>
        <translation>With %1 € more every month the debts are never paid off in either order: check the instalments on screen 1.</translation>
    </message>
    <message>
        <source>Sense cap import extra, els dos ordres són el mateix que no fer res: escriu l&apos;import que podries pagar de més cada mes.</source>
        <translation>Without an extra amount, both orders are the same as doing nothing: type the amount you could pay on top every month.</translation>
    </message>
    <message numerus="yes">
        <source>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mesos en lloc de %3 i t&apos;estalvies %4 € d&apos;interessos.</source>
        <translation>
            <numerusform>Paying %1 € more every month, the better order is %2: you finish all the debts in %n month instead of %3 and save %4 € of interest.</numerusform>
            <numerusform>Paying %1 € more every month, the better order is %2: you finish all the debts in %n months instead of %3 and save %4 € of interest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mesos, quan sense extra no s&apos;acabarien mai.</source>
        <translation>
            <numerusform>Paying %1 € more every month, the better order is %2: you finish all the debts in %n month, when without extra they would never end.</numerusform>
            <numerusform>Paying %1 € more every month, the better order is %2: you finish all the debts in %n months, when without extra they would never end.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>«—» vol dir que sense extra %1 no s&apos;acaba mai de pagar: la quota no cobreix els interessos.</source>
        <translation>
            <numerusform>“—” means that without extra %1 is never paid off: its instalment does not cover the interest.</numerusform>
            <numerusform>“—” means that without extra %1 are never paid off: their instalments do not cover the interest.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aquests pagaments de més no compten cap comissió: mira al contracte si el teu banc en cobra.</source>
        <translation>No fee is counted on these extra payments: check in the contract whether your bank charges one.</translation>
    </message>
    <message>
        <source>Avançar un pagament d&apos;un préstec</source>
        <translation>Pay part of a loan early</translation>
    </message>
    <message>
        <source>Pagar un import extra cada mes</source>
        <translation>Pay an extra amount every month</translation>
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
        <translation>Option</translation>
    </message>
    <message>
        <source>Quota ara</source>
        <translation>Instalment now</translation>
    </message>
    <message>
        <source>% ara</source>
        <translation>% now</translation>
    </message>
    <message>
        <source>Quota +1 punt</source>
        <translation>Instalment +1 point</translation>
    </message>
    <message>
        <source>% +1</source>
        <translation>% +1</translation>
    </message>
    <message>
        <source>Quota +2 punts</source>
        <translation>Instalment +2 points</translation>
    </message>
    <message>
        <source>% +2</source>
        <translation>% +2</translation>
    </message>
    <message>
        <source>Quota +3 punts</source>
        <translation>Instalment +3 points</translation>
    </message>
    <message>
        <source>% +3</source>
        <translation>% +3</translation>
    </message>
    <message>
        <source>Total a pagar +2 punts</source>
        <translation>Total to pay +2 points</translation>
    </message>
    <message>
        <source>Cost de la pujada +2</source>
        <translation>Cost of the rise +2</translation>
    </message>
    <message>
        <source>I si pugen els tipus? La quota de cada opció amb l&apos;Euríbor més alt</source>
        <translation>What if rates rise? Each option&apos;s instalment with a higher Euribor</translation>
    </message>
    <message>
        <source>Què pagaria la llar cada mes amb cada opció si l&apos;Euríbor pugés 1, 2 o 3 punts. Marca quins préstecs tenen el tipus variable i com és el tipus de cada préstec nou.</source>
        <translation>What the household would pay each month with each option if the Euribor rose by 1, 2 or 3 points. Tick which loans have a variable rate and say how each new loan&apos;s rate behaves.</translation>
    </message>
    <message>
        <source>Préstecs actuals amb tipus variable (pantalla 1):</source>
        <translation>Current loans with a variable rate (screen 1):</translation>
    </message>
    <message>
        <source>Tipus d&apos;interès de cada préstec nou:</source>
        <translation>Interest rate of each new loan:</translation>
    </message>
    <message>
        <source>Tipus d&apos;interès de %1</source>
        <translation>Interest rate of %1</translation>
    </message>
    <message>
        <source>Anys a tipus fix</source>
        <translation>Years at a fixed rate</translation>
    </message>
    <message>
        <source>Anys a tipus fix de %1 (0 a 40)</source>
        <translation>Years at a fixed rate of %1 (0 to 40)</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ajuda de la prova de pujada de tipus</source>
        <translation>Help on the rate rise test</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>%1, «Anys a tipus fix»: la casella és buida; escriu-hi un nombre sencer d&apos;anys de 0 a 40.</source>
        <translation>%1, “Years at a fixed rate”: the box is empty; write a whole number of years from 0 to 40.</translation>
    </message>
    <message>
        <source>%1, «Anys a tipus fix»: «%2» no és un nombre sencer d&apos;anys de 0 a 40.</source>
        <translation>%1, “Years at a fixed rate”: “%2” is not a whole number of years from 0 to 40.</translation>
    </message>
    <message>
        <source>No es pot calcular la taula fins que es corregeixi: %1</source>
        <translation>The table cannot be worked out until this is put right: %1</translation>
    </message>
    <message numerus="yes">
        <source>encara no s&apos;han calculat %1 (prem el botó de calcular de la seva pantalla)</source>
        <translation>
            <numerusform>%1 has not been worked out yet (press the calculate button on its screen)</numerusform>
            <numerusform>%1 have not been worked out yet (press the calculate button on their screen)</numerusform>
        </translation>
    </message>
    <message>
        <source>un préstec que no s&apos;amortitza (la quota no cobreix els interessos o no acaba en %1 mesos) deixa sense xifres les opcions que el mantenen</source>
        <translation>a loan that is never repaid (its instalment does not cover the interest, or it does not end within %1 months) leaves the options that keep it without figures</translation>
    </message>
    <message>
        <source>no hi ha ingressos mensuals a la pantalla 5, i el percentatge sobre ingressos no es pot calcular</source>
        <translation>there is no monthly income on screen 5, so the share of income cannot be worked out</translation>
    </message>
    <message>
        <source>«—» vol dir que la xifra no es pot donar: %1.</source>
        <translation>“—” means the figure cannot be given: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Amb +%n punts, %1 passaria de %2 a %3: %4 € al mes, el %5 dels ingressos.</source>
        <translation>
            <numerusform>With +%n point, %1 would go from %2 to %3: %4 € a month, %5 of the income.</numerusform>
            <numerusform>With +%n points, %1 would go from %2 to %3: %4 € a month, %5 of the income.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fins a +3 punts, %1 es manté a %2: amb +3 punts, %3 € al mes, el %4 dels ingressos.</source>
        <translation>Up to +3 points, %1 stays at %2: with +3 points, %3 € a month, %4 of the income.</translation>
    </message>
    <message>
        <source>Amb +3 punts, l&apos;opció que manté la llar més lluny de la situació de risc és %1: %2 € al mes, el %3 dels ingressos.</source>
        <translation>With +3 points, the option that keeps the household furthest from the risk band is %1: %2 € a month, %3 of the income.</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Mixt</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>Imprimeix la prova de pujada de tipus</source>
        <translation>Print the rate rise test</translation>
    </message>
    <message>
        <source>Desa la prova de pujada de tipus en un fitxer PDF</source>
        <translation>Save the rate rise test as a PDF file</translation>
    </message>
    <message>
        <source>Gràfic de la quota de cada opció segons la pujada</source>
        <translation>Chart of each option&apos;s instalment by the rise</translation>
    </message>
</context>
<context>
    <name>frmLinks</name>
    <message>
        <source>Links d´interès</source>
        <translation>Useful links</translation>
    </message>
    <message>
        <source>En aquests enllaços trobaràs més informació:</source>
        <translation>These links lead to more information:</translation>
    </message>
    <message>
        <source>Oriventa: Informació sobre serveis financers</source>
        <translation>Oriventa: Information on financial services</translation>
    </message>
    <message>
        <source>Oriventa: Fullet informatiu sobre reagrupament de crèdits</source>
        <translation>Oriventa: Leaflet on regrouping loans</translation>
    </message>
    <message>
        <source>Oriventa: Fullet informatiu sobre crèdits ràpids</source>
        <translation>Oriventa: Leaflet on quick loans</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>frmMonitor</name>
    <message>
        <source>Ajuda del pas %1</source>
        <translation>Help for step %1</translation>
    </message>
    <message>
        <source>Ajuda de la comparativa</source>
        <translation>Help for the comparison</translation>
    </message>
    <message>
        <source>Tanca l&apos;ajuda</source>
        <translation>Close the help</translation>
    </message>
    <message>
        <source>Ajuda per omplir aquesta pantalla</source>
        <translation>Help to fill in this screen</translation>
    </message>
    <message>
        <source>Ajuda de la prova de pujada de tipus</source>
        <translation>Help on the rate rise test</translation>
    </message>
    <message>
        <source>Ajuda per avançar pagaments</source>
        <translation>Help on paying early</translation>
    </message>
</context>
<context>
    <name>frmPaso1</name>
    <message>
        <source>Agafa l&apos;últim rebut dels teus préstecs personals i hipotecari i omple les caselles per conèixer el total dels teus deutes. Si necessites ajuda, marca al botó d&apos;ajuda d&apos;aquesta pantalla.</source>
        <translation>Take the last receipt of your personal loans and mortgage and fill in the boxes to see the total of your debts. If you need help, press this screen&apos;s help button.</translation>
    </message>
    <message>
        <source>DADES ÚLTIM REBUT</source>
        <translation>LAST RECEIPT FIGURES</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Totals, %1</source>
        <translation>Totals, %1</translation>
    </message>
    <message>
        <source>Cap. Inicial</source>
        <translation>Initial Capital</translation>
    </message>
    <message>
        <source>Interessos Actuals</source>
        <translation>Current Interest</translation>
    </message>
    <message>
        <source>Cap. Amortitzat</source>
        <translation>Capital Repaid</translation>
    </message>
    <message>
        <source>Total Quota</source>
        <translation>Total Instalment</translation>
    </message>
    <message>
        <source>Quota resta préstecs</source>
        <translation>Other Loans&apos; Instalment</translation>
    </message>
    <message>
        <source>Pendent sense hipoteca</source>
        <translation>Outstanding w/o Mortgage</translation>
    </message>
    <message>
        <source>Total Cap. Pendent</source>
        <translation>Total Outstanding Capital</translation>
    </message>
    <message>
        <source>Hipoteca</source>
        <translation>Mortgage</translation>
    </message>
    <message>
        <source>Préstec  Personal 1</source>
        <translation>Personal loan 1</translation>
    </message>
    <message>
        <source>Préstec  Personal 2</source>
        <translation>Personal loan 2</translation>
    </message>
    <message>
        <source>Préstec Personal 3</source>
        <translation>Personal loan 3</translation>
    </message>
    <message>
        <source>Finançament cotxe</source>
        <translation>Car finance</translation>
    </message>
    <message>
        <source>Targeta 1</source>
        <translation>Card 1</translation>
    </message>
    <message>
        <source>Targeta 2</source>
        <translation>Card 2</translation>
    </message>
    <message>
        <source>Altres 1</source>
        <translation>Other 1</translation>
    </message>
    <message>
        <source>Altres 2</source>
        <translation>Other 2</translation>
    </message>
    <message>
        <source>1 Situació Actual: Quina despesa de préstecs tinc ?</source>
        <translation>1 Current Situation: What do my loans cost me?</translation>
    </message>
    <message>
        <source>% Tipus</source>
        <translation>% Rate</translation>
    </message>
    <message>
        <source>Terminis</source>
        <translation>Instalments</translation>
    </message>
    <message>
        <source>Quota Actual</source>
        <translation>Current Instalment</translation>
    </message>
    <message>
        <source>Cap. Pendent</source>
        <translation>Outstanding Capital</translation>
    </message>
    <message>
        <source>Esborrar dades</source>
        <translation>Clear figures</translation>
    </message>
    <message>
        <source>Desfés</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Desfés l&apos;esborrat: torna les dades d&apos;abans (Ctrl+Z)</source>
        <translation>Undo the clearing: brings back the figures as they were (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Ajuda PAS 1</source>
        <translation>Help STEP 1</translation>
    </message>
    <message>
        <source>Què em costaria una nova hipoteca o renovar l&apos;actual?</source>
        <translation>What would a new mortgage or renewing the current one cost me?</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>frmPaso2</name>
    <message>
        <source>NOTARIA</source>
        <translation>NOTARY</translation>
    </message>
    <message>
        <source>BANCÀRIES</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>Inscripció registre de l&apos;escriptura de cancel·lació</source>
        <translation>Land registry entry of the cancellation deed</translation>
    </message>
    <message>
        <source>Inscripció registre de l&apos;escriptura d&apos;hipoteca nova</source>
        <translation>Land registry entry of the new mortgage deed</translation>
    </message>
    <message>
        <source>TOTAL DESPESES</source>
        <translation>TOTAL EXPENSES</translation>
    </message>
    <message>
        <source>Despeses per renovar hipoteca actual</source>
        <translation>Expenses of renewing the current mortgage</translation>
    </message>
    <message>
        <source>Despeses per demanar hipoteca nova</source>
        <translation>Expenses of taking a new mortgage</translation>
    </message>
    <message>
        <source>(suma de pantalla 1 més despeses d&apos;aquesta pantalla)</source>
        <translation>(screen 1&apos;s sum plus this screen&apos;s expenses)</translation>
    </message>
    <message>
        <source>2 Despeses i Rendalix: Quant em costaria demanar una nova hipoteca o renovar l´actual?</source>
        <translation>2 Expenses and Rendalix: How much would a new mortgage or renewing the current one cost me?</translation>
    </message>
    <message>
        <source>Per omplir aquesta pantalla necessites les ofertes de les entitats financeres i les despeses de notaria i bancàries. En cas de no conèixer aquesta informació pots posar imports aproximats. Si necessites ajuda, marca al botó d&apos;ajuda d&apos;aquesta pantalla.</source>
        <translation>To fill in this screen you need the lenders&apos; offers and the notary&apos;s and bank&apos;s expenses. If you do not know them, you can type approximate amounts. If you need help, press this screen&apos;s help button.</translation>
    </message>
    <message>
        <source>Escriptura</source>
        <translation>Deed</translation>
    </message>
    <message>
        <source>Inscripció Registre</source>
        <translation>Land registry</translation>
    </message>
    <message>
        <source>Gestoria</source>
        <translation>Agency (gestoría)</translation>
    </message>
    <message>
        <source>Impostos</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Comissions novació</source>
        <translation>Novation fees</translation>
    </message>
    <message>
        <source>Taxació habitatge</source>
        <translation>Home valuation</translation>
    </message>
    <message>
        <source>Verificació registral</source>
        <translation>Registry check</translation>
    </message>
    <message>
        <source>Altres</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Escriptura cancel·lació</source>
        <translation>Cancellation deed</translation>
    </message>
    <message>
        <source>Inscripció registre</source>
        <translation>Land registry</translation>
    </message>
    <message>
        <source>Escriptura hipoteca nova</source>
        <translation>New mortgage deed</translation>
    </message>
    <message>
        <source>Comissions cancel·lació</source>
        <translation>Cancellation fees</translation>
    </message>
    <message>
        <source>Comissions obertura</source>
        <translation>Opening fees</translation>
    </message>
    <message>
        <source>Comissions subrogació</source>
        <translation>Subrogation fees</translation>
    </message>
    <message>
        <source>C. Pendent Hip. + Despeses</source>
        <translation>Mortgage Outstanding + Expenses</translation>
    </message>
    <message>
        <source>Import addicional</source>
        <translation>Additional amount</translation>
    </message>
    <message>
        <source>Calcular Hipoteca</source>
        <translation>Calculate mortgage</translation>
    </message>
    <message>
        <source>Ajuda PAS 2</source>
        <translation>Help STEP 2</translation>
    </message>
    <message>
        <source>Què em costaria demanar un préstec personal?</source>
        <translation>What would a personal loan cost me?</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>RENOVAR HIPOTECA ACTUAL</source>
        <translation>RENEW THE CURRENT MORTGAGE</translation>
    </message>
    <message>
        <source>DEMANAR HIPOTECA NOVA</source>
        <translation>TAKE A NEW MORTGAGE</translation>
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
        <translation>CURRENT LOANS</translation>
    </message>
    <message>
        <source>(suma imports de la pantalla 1)</source>
        <translation>(sum of the amounts on screen 1)</translation>
    </message>
    <message>
        <source>TOTAL IMPORT PRÉSTECS ACTUALS</source>
        <translation>TOTAL AMOUNT OF CURRENT LOANS</translation>
    </message>
    <message>
        <source>QUOTA ACTUAL DE TOTS ELS PRÉSTECS</source>
        <translation>CURRENT INSTALMENT OF ALL LOANS</translation>
    </message>
    <message>
        <source>DESPESES PER DEMANAR PRÉSTEC NOU</source>
        <translation>EXPENSES OF TAKING A NEW LOAN</translation>
    </message>
    <message>
        <source>DESPESES PER CANCEL·LACIÓ PRÉSTECS ACTUALS</source>
        <translation>EXPENSES OF CANCELLING CURRENT LOANS</translation>
    </message>
    <message>
        <source>COMISSIONS BANCÀRIES PER CANCEL·LACIÓ: Introdueix l´import que et surt per cancel·lar cada préstec, en funció del que indiqui el contracte.</source>
        <translation>BANK FEES FOR CANCELLATION: Enter what cancelling each loan costs you, as its contract states.</translation>
    </message>
    <message>
        <source>Comissió de cancel·lació, %1</source>
        <translation>Cancellation fee, %1</translation>
    </message>
    <message>
        <source>3 Altres Préstecs: Quant em costaria demandar un préstec personal ?</source>
        <translation>3 Other Loans: How much would a personal loan cost me?</translation>
    </message>
    <message>
        <source>Omple les caselles de despeses per cancel·lació dels préstecs personals o targetes de crèdit. Les comissions de cancel·lació han de venir reflectides als contractes dels préstecs o de les targetes de crédit. EN CAS DE NO DISPOSAR DEL DETALL DE LES DESPESES ES POT POSAR UN IMPORT APROXIMAT A LA CASELLA DEL TOTAL</source>
        <translation>Fill in the boxes of the cancellation expenses of the personal loans or credit cards. The cancellation fees should be stated in the contracts of the loans or the credit cards. IF THE DETAIL OF THE EXPENSES IS NOT AT HAND, AN APPROXIMATE AMOUNT CAN GO IN THE TOTAL BOX</translation>
    </message>
    <message>
        <source>Préstec 1</source>
        <translation>Loan 1</translation>
    </message>
    <message>
        <source>Préstec 2</source>
        <translation>Loan 2</translation>
    </message>
    <message>
        <source>Préstec 3</source>
        <translation>Loan 3</translation>
    </message>
    <message>
        <source>Préstec cotxe</source>
        <translation>Car loan</translation>
    </message>
    <message>
        <source>Targeta 1</source>
        <translation>Card 1</translation>
    </message>
    <message>
        <source>Targeta 2</source>
        <translation>Card 2</translation>
    </message>
    <message>
        <source>Altres</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Comissió bancària obertura</source>
        <translation>Bank opening fee</translation>
    </message>
    <message>
        <source>Despeses notaria</source>
        <translation>Notary&apos;s expenses</translation>
    </message>
    <message>
        <source>Import préstec nou</source>
        <translation>New loan amount</translation>
    </message>
    <message>
        <source>Total despeses</source>
        <translation>Total expenses</translation>
    </message>
    <message>
        <source>Calcular préstecs</source>
        <translation>Calculate loans</translation>
    </message>
    <message>
        <source>Ajuda PAS 3</source>
        <translation>Help STEP 3</translation>
    </message>
    <message>
        <source>Què em costaria reagrupar tots els deutes en un préstec hipotecari?</source>
        <translation>What would regrouping every debt into one mortgage loan cost me?</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>DEMANAR PRÉSTEC NOU</source>
        <translation>TAKE A NEW LOAN</translation>
    </message>
</context>
<context>
    <name>frmPaso4</name>
    <message>
        <source>TOTAL CAPITAL PENDENT</source>
        <translation>TOTAL OUTSTANDING CAPITAL</translation>
    </message>
    <message>
        <source>(ve de la pantalla 1)</source>
        <translation>(from screen 1)</translation>
    </message>
    <message>
        <source>TOTAL DESPESES RENOVAR HIPOTECA</source>
        <translation>TOTAL EXPENSES OF RENEWING THE MORTGAGE</translation>
    </message>
    <message>
        <source>TOTAL DESPESES HIPOTECA NOVA</source>
        <translation>TOTAL EXPENSES OF A NEW MORTGAGE</translation>
    </message>
    <message>
        <source>(ve de la pantalla 2)</source>
        <translation>(from screen 2)</translation>
    </message>
    <message>
        <source>TOTAL DESPESES CANCEL·LACIÓ PRÉSTECS</source>
        <translation>TOTAL EXPENSES OF CANCELLING LOANS</translation>
    </message>
    <message>
        <source>(ve de la pantalla 3)</source>
        <translation>(from screen 3)</translation>
    </message>
    <message>
        <source>TOTAL DESPESES</source>
        <translation>TOTAL EXPENSES</translation>
    </message>
    <message>
        <source>TOTAL CAPITAL PENDENT + DESPESES</source>
        <translation>TOTAL OUTSTANDING CAPITAL + EXPENSES</translation>
    </message>
    <message>
        <source>RENOVAR HIPOTECA ACTUAL</source>
        <translation>RENEW THE CURRENT MORTGAGE</translation>
    </message>
    <message>
        <source>DEMANAR HIPOTECA NOVA</source>
        <translation>TAKE A NEW MORTGAGE</translation>
    </message>
    <message>
        <source>4 Reagrupament: Quant em costaria reagrupar tots els deutes en un préstec hipotecari ?</source>
        <translation>4 Regrouping: How much would regrouping every debt into one mortgage loan cost me?</translation>
    </message>
    <message>
        <source>Omple les caselles d´import, terminis i % d´interès per conèixer la quota a pagar. Pots provar quina opció et resulta més convenient si renovar la hipoteca actual o contractar-ne una de nova. La majoria dels imports vénen per defecte de les operacions realitzades a les pantalles anteriors, si no els has omplert, introdueix directament els imports per fer els càlculs. Si necessites ajuda, marca el botó d&apos;ajuda d&apos;aquesta pantalla.</source>
        <translation>Fill in the amount, terms and % interest boxes to see the instalment to pay. You can try which option suits you better, renewing the current mortgage or taking a new one. Most amounts come from what you did on the earlier screens; if you have not filled them in, type the amounts here to do the calculations. If you need help, press this screen&apos;s help button.</translation>
    </message>
    <message>
        <source>Import addicional</source>
        <translation>Additional amount</translation>
    </message>
    <message>
        <source>Cap. Pendent Total + Despeses</source>
        <translation>Total Outstanding + Expenses</translation>
    </message>
    <message>
        <source>Calcular Hipoteca</source>
        <translation>Calculate mortgage</translation>
    </message>
    <message>
        <source>Ajuda PAS 4</source>
        <translation>Help STEP 4</translation>
    </message>
    <message>
        <source>Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos</source>
        <translation>See what share of your income your loans&apos; monthly instalments take</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>frmPaso5</name>
    <message>
        <source>5 Percentatge: Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos.</source>
        <translation>5 Percentage: See what share of your income your loans&apos; monthly instalments take.</translation>
    </message>
    <message>
        <source>Si has omplert les pantalles anteriors, els imports surten per defecte. Només has d&apos;introduir el total d&apos;ingressos mensuals i clicar el botó de calcular.</source>
        <translation>If you have filled in the earlier screens, the amounts are already here. You only have to type the total monthly income and press the calculate button.</translation>
    </message>
    <message>
        <source>INTRODUIR TOTAL INGRESSOS MENSUALS</source>
        <translation>ENTER TOTAL MONTHLY INCOME</translation>
    </message>
    <message>
        <source>Totes les quotes que pagaries amb aquesta opció, els préstecs que continues pagant inclosos, sobre els ingressos: el «% sobre ingressos» de la comparativa.</source>
        <translation>Every instalment you would pay with this option, the loans you keep paying included, over the income: the comparison&apos;s “% of income”.</translation>
    </message>
    <message>
        <source>Situació de risc: Per sobre del 40% dels ingressos mensuals.</source>
        <translation>Risk: Above 40% of the monthly income.</translation>
    </message>
    <message>
        <source>Precaució: Entre el 40% i el 30% dels ingressos mensuals.</source>
        <translation>Caution: Between 40% and 30% of the monthly income.</translation>
    </message>
    <message>
        <source>Tranquil·litat: Per sota del 30% dels ingressos mensuals.</source>
        <translation>Calm: Below 30% of the monthly income.</translation>
    </message>
    <message>
        <source>Calcular percentatge</source>
        <translation>Calculate percentage</translation>
    </message>
    <message>
        <source>Ajuda PAS 5</source>
        <translation>Help STEP 5</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Compara el cost total</source>
        <translation>Compare the total cost</translation>
    </message>
    <message>
        <source>Compara quant pagaràs en total i fins quan amb cada opció</source>
        <translation>Compare how much you will pay in total and until when with each option</translation>
    </message>
    <message>
        <source>Aquesta opció encara no s&apos;ha calculat.</source>
        <translation>This option has not been worked out yet.</translation>
    </message>
    <message>
        <source>Introdueixi un import</source>
        <translation>Please enter an amount</translation>
    </message>
    <message>
        <source>(ve de la pantalla 1)</source>
        <translation>(from screen 1)</translation>
    </message>
    <message>
        <source>(ve de la pantalla 2)</source>
        <translation>(from screen 2)</translation>
    </message>
    <message>
        <source>(ve de la pantalla 3)</source>
        <translation>(from screen 3)</translation>
    </message>
    <message>
        <source>(ve de la pantalla 4)</source>
        <translation>(from screen 4)</translation>
    </message>
    <message>
        <source>QUOTA HIPOTECA</source>
        <translation>MORTGAGE INSTALMENT</translation>
    </message>
    <message>
        <source>TERMINIS</source>
        <translation>NUMBER OF INSTALMENTS</translation>
    </message>
    <message>
        <source>TOTAL QUOTES</source>
        <translation>TOTAL INSTALMENTS</translation>
    </message>
    <message>
        <source>PERCENTATGE SOBRE INGRESSOS</source>
        <translation>PERCENTAGE OF INCOME</translation>
    </message>
    <message>
        <source>(només la hipoteca)</source>
        <translation>(the mortgage alone)</translation>
    </message>
    <message>
        <source>TOTAL QUOTES SOBRE INGRESSOS</source>
        <translation>TOTAL INSTALMENTS AS % OF INCOME</translation>
    </message>
    <message>
        <source>(amb els préstecs que mantens)</source>
        <translation>(with the loans you keep)</translation>
    </message>
    <message>
        <source>(tot reagrupat)</source>
        <translation>(everything regrouped)</translation>
    </message>
    <message>
        <source>SITUACIÓ ACTUAL</source>
        <translation>CURRENT SITUATION</translation>
    </message>
    <message>
        <source>(ve de la pantalla1)</source>
        <translation>(from screen 1)</translation>
    </message>
    <message>
        <source>TOTAL QUOTES, PRÉSTECS, TARGETES</source>
        <translation>TOTAL INSTALMENTS, LOANS, CARDS</translation>
    </message>
    <message>
        <source>TERMINIS HIPOTECA</source>
        <translation>NUMBER OF MORTGAGE INSTALMENTS</translation>
    </message>
    <message>
        <source>PERCENTATGE DEL TOTAL QUOTES SOBRE INGRESSOS</source>
        <translation>PERCENTAGE OF ALL INSTALMENTS OVER INCOME</translation>
    </message>
    <message>
        <source>DEMANAR PRÉSTEC PERSONAL</source>
        <translation>TAKE A PERSONAL LOAN</translation>
    </message>
    <message>
        <source>QUOTA PRÉSTECS</source>
        <translation>LOAN INSTALMENTS</translation>
    </message>
    <message>
        <source>RENOVAR HIPOTECA ACTUAL</source>
        <translation>RENEW THE CURRENT MORTGAGE</translation>
    </message>
    <message>
        <source>DEMANAR HIPOTECA NOVA</source>
        <translation>TAKE A NEW MORTGAGE</translation>
    </message>
    <message>
        <source>Situació de risc</source>
        <translation>Risk</translation>
    </message>
    <message>
        <source>Precaució</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>Tranquil·litat</source>
        <translation>Calm</translation>
    </message>
    <message>
        <source>Desbordament en calcular el percentatge.</source>
        <translation>Overflow while working out the percentage.</translation>
    </message>
    <message>
        <source>I si pugen els tipus?</source>
        <translation>What if rates rise?</translation>
    </message>
    <message>
        <source>La quota de cada opció si l&apos;Euríbor puja 1, 2 o 3 punts</source>
        <translation>Each option&apos;s instalment if the Euribor rises by 1, 2 or 3 points</translation>
    </message>
    <message>
        <source>Avançar pagaments</source>
        <translation>Pay early</translation>
    </message>
    <message>
        <source>Què estalvies avançant diners a un préstec o pagant un extra cada mes</source>
        <translation>What you save by paying money early on a loan or paying extra every month</translation>
    </message>
</context>
<context>
    <name>frmPresentacion2</name>
    <message>
        <source>Presentació</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Explicació: %1</source>
        <translation>Explanation: %1</translation>
    </message>
    <message>
        <source>Obre la pantalla 1: %1</source>
        <translation>Opens screen 1: %1</translation>
    </message>
    <message>
        <source>INSTRUCCIONS</source>
        <translation>INSTRUCTIONS</translation>
    </message>
    <message>
        <source>Què estic pagant de prèstecs?</source>
        <translation>What am I paying for loans?</translation>
    </message>
    <message>
        <source>Què em costaria demanar una nova hipoteca o renovar l&apos;actual?</source>
        <translation>What would taking a new mortgage or renewing the current one cost me?</translation>
    </message>
    <message>
        <source>Què em costaria demanar un préstec personal?</source>
        <translation>What would a personal loan cost me?</translation>
    </message>
    <message>
        <source>Què em costaria reagrupar els meus préstecs en un préstec hipotecari?</source>
        <translation>What would regrouping my loans into one mortgage loan cost me?</translation>
    </message>
    <message>
        <source>Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos</source>
        <translation>See what share of your income your loans&apos; monthly instalments take</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sortir del programa</source>
        <translation>Leave the program</translation>
    </message>
    <message>
        <source>Sortida pantalla</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Versió %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
