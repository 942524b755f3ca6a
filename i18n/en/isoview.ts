<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Lumbaroka</name>
    <message>
        <source>%s - %s</source>
        <translation>%s - %s</translation>
    </message>
</context>
</TS>
