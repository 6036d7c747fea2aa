<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="ca_ES">
<context>
    <name>Quotamira</name>
    <message numerus="yes">
        <source>%1: %2 € en total, deute pendent durant %n mesos</source>
        <translation>
            <numerusform>%1: %2 € en total, deute pendent durant %n mes</numerusform>
            <numerusform>%1: %2 € en total, deute pendent durant %n mesos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparació de %n opcions. %1.</source>
        <translation>
            <numerusform>Comparació d&apos;una sola opció. %1.</numerusform>
            <numerusform>Comparació de %n opcions. %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mesos</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n mesos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Anys (de %n en %n)</source>
        <translation>
            <numerusform>Any</numerusform>
            <numerusform>Anys (de %n en %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Primers %n anys</source>
        <translation>
            <numerusform>Primer any</numerusform>
            <numerusform>Primers %n anys</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmComparativa</name>
    <message numerus="yes">
        <source>encara no s&apos;han calculat %1 (prem el botó de calcular de la seva pantalla)</source>
        <translation>
            <numerusform>encara no s&apos;ha calculat %1 (prem el botó de calcular de la seva pantalla)</numerusform>
            <numerusform>encara no s&apos;han calculat %1 (prem el botó de calcular de la seva pantalla)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Caselles de la pantalla 1 que no es poden llegir i compten 0: %1.</source>
        <translation>
            <numerusform>Casella de la pantalla 1 que no es pot llegir i compta 0: %1.</numerusform>
            <numerusform>Caselles de la pantalla 1 que no es poden llegir i compten 0: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Desfasades: %1 mostren l&apos;últim càlcul, però alguna casella de la seva pantalla ha canviat després; torna a calcular.</source>
        <translation>
            <numerusform>Desfasada: %1 mostra l&apos;últim càlcul, però alguna casella de la seva pantalla ha canviat després; torna a calcular.</numerusform>
            <numerusform>Desfasades: %1 mostren l&apos;últim càlcul, però alguna casella de la seva pantalla ha canviat després; torna a calcular.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEstalvis</name>
    <message numerus="yes">
        <source>Reduint la quota pagaràs %1 € al mes en lloc de %2 €, els mateixos %n mesos.</source>
        <translation>
            <numerusform>Reduint la quota pagaràs %1 € al mes en lloc de %2 €, el mateix %n mes.</numerusform>
            <numerusform>Reduint la quota pagaràs %1 € al mes en lloc de %2 €, els mateixos %n mesos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reduint el termini continuaràs pagant %1 € al mes, però acabaràs %n mesos abans.</source>
        <translation>
            <numerusform>Reduint el termini continuaràs pagant %1 € al mes, però acabaràs %n mes abans.</numerusform>
            <numerusform>Reduint el termini continuaràs pagant %1 € al mes, però acabaràs %n mesos abans.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mesos en lloc de %3 i t&apos;estalvies %4 € d&apos;interessos.</source>
        <translation>
            <numerusform>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mes en lloc de %3 i t&apos;estalvies %4 € d&apos;interessos.</numerusform>
            <numerusform>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mesos en lloc de %3 i t&apos;estalvies %4 € d&apos;interessos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mesos, quan sense extra no s&apos;acabarien mai.</source>
        <translation>
            <numerusform>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mes, quan sense extra no s&apos;acabarien mai.</numerusform>
            <numerusform>Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n mesos, quan sense extra no s&apos;acabarien mai.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>«—» vol dir que sense extra %1 no s&apos;acaba mai de pagar: la quota no cobreix els interessos.</source>
        <translation>
            <numerusform>«—» vol dir que sense extra %1 no s&apos;acaba mai de pagar: la quota no cobreix els interessos.</numerusform>
            <numerusform>«—» vol dir que sense extra %1 no s&apos;acaben mai de pagar: les quotes no cobreixen els interessos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEstres</name>
    <message numerus="yes">
        <source>encara no s&apos;han calculat %1 (prem el botó de calcular de la seva pantalla)</source>
        <translation>
            <numerusform>encara no s&apos;ha calculat %1 (prem el botó de calcular de la seva pantalla)</numerusform>
            <numerusform>encara no s&apos;han calculat %1 (prem el botó de calcular de la seva pantalla)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Amb +%n punts, %1 passaria de %2 a %3: %4 € al mes, el %5 dels ingressos.</source>
        <translation>
            <numerusform>Amb +%n punt, %1 passaria de %2 a %3: %4 € al mes, el %5 dels ingressos.</numerusform>
            <numerusform>Amb +%n punts, %1 passaria de %2 a %3: %4 € al mes, el %5 dels ingressos.</numerusform>
        </translation>
    </message>
</context>
</TS>
