#!/usr/bin/env python3
"""Diagram blocks as another instance would place them under
"BrantisUMLObjects", sound and damaged, for the test ClipboardFiles.

Writes one ".BrantisUMLObjects" file per case into a folder: figures and
connection lines built from the program's initial data, with values beyond
their ranges, lines on missing objects, on themselves or on other lines,
connection points a figure lacks, parents that loop or reach too deep, IDs
twice, deep nesting, names in Japanese and beyond Shift-JIS. Run the test
over the folder with two builds and compare every file it writes and its
log, e.g.

    scripts/clipboard-blocks.py /tmp/blocks
    ZEL_CLIPBOARD_DIR=/tmp/blocks build/bin/exchange_tests --gtest_filter='*ClipboardFiles*'

Not part of the test run.
"""
import os
import re
import sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'InitDataXml')

def init(kind):
    t = open(os.path.join(RES, 'Init%s.xml' % kind), 'rb').read().decode('shift_jis')
    return t[t.index('<GeneralPropertyData>'):]

def P(name, value):
    return '<gpdProperty Name="%s"><dpdData Data="%s"/></gpdProperty>' % (name, value)

def setp(text, name, value):
    new, n = re.subn(r'<gpdProperty Name="%s"><dpdData Data="[^"]*"/></gpdProperty>' % name, P(name, value), text, count=1)
    assert n == 1, name
    return new

def fig(kind, id, x=0, y=0, parent=''):
    t = init(kind)
    t = setp(t, 'ObjectID', id); t = setp(t, 'x', str(x)); t = setp(t, 'y', str(y))
    return setp(t, 'HierarchyParentID', parent)

def end(cid, obj, point=None, pos=None):
    s = '<dpdData>' + P('CnctID', cid) + P('ObjectName', obj)
    if point is not None: s += P('ConnectPointNumber', point)
    s += P('MultiplicityFrom', '') + P('MultiplicityTo', '') + P('Role', '')
    if pos is not None:
        s += '<gpdProperty Name="AboutTerminalPos"><dpdData>' + P('AboutTerminalX', pos[0]) + P('AboutTerminalY', pos[1]) + '</dpdData></gpdProperty>'
    return s + '</dpdData>'

def line(id, ends, kind=0, middles=None, labels=None, font=9, parent='', rel=0, assoc=''):
    t = init('CnctLine')
    t = setp(t, 'ObjectID', id); t = setp(t, 'LineKind', str(kind)); t = setp(t, 'RerationshipKind', str(rel))
    t = setp(t, 'HierarchyParentID', parent); t = setp(t, 'AssociationName', assoc)
    t = t.replace('<gpdProperty Name="ObjectInfo"/>', '<gpdProperty Name="ObjectInfo">' + ''.join(ends) + '</gpdProperty>')
    mid = ''
    if middles is not None:
        if kind == 2:
            mid = '<gpdProperty Name="MiddlePoint"><dpdData>' + P('x', middles[0][0]) + P('y', middles[0][1]) + '</dpdData></gpdProperty>'
        else:
            mid = '<gpdProperty Name="MiddlePoint">' + ''.join('<dpdData>' + P('x', a) + P('y', b) + '</dpdData>' for a, b in middles) + '</gpdProperty>'
    t = t.replace('<gpdProperty Name="Font">', mid + '<gpdProperty Name="Font">')
    t = t.replace(P('FontSize', '9'), P('FontSize', str(font)))
    if labels:
        t = t.replace('<gpdProperty Name="LabelInfo"/>', '<gpdProperty Name="LabelInfo">' + ''.join(
            '<dpdData>' + P('LabelID', i) + P('LabelString', s) + P('LabelRevisionX', x) + P('LabelRevisionY', y) + '</dpdData>'
            for i, s, x, y in labels) + '</gpdProperty>')
    return t

def block(objects, version='102', dtype='UmlObjList'):
    return '<ClipboardData Version="%s" ApplicationType="Brantis" DataType="%s"><UmlObjList>%s</UmlObjList></ClipboardData>' % (version, dtype, ''.join(objects))

def write(name, text):
    data = text.encode('utf-16-le') + b'\0\0'
    open(os.path.join(out, name + '.BrantisUMLObjects'), 'wb').write(data)

base = [fig('Start', 'S', 1000, 1000), fig('End', 'E', 9000, 1000), fig('Decision', 'D', 5000, 8000)]
write('01-basic', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)]), line('L2', [end(0, 'E', 6), end(1, 'D', 2)], kind=1)]))
write('02-free-end-about', block(base + [line('L', [end(0, 'S', 0), end(1, '', None, ('7000', '9000'))], kind=3,
      middles=[('3000', '3000'), ('4000', '6000')], labels=[(0, 'assoc', '300', '-200')], assoc='assoc')]))
write('03-break', block(base + [line('L', [end(0, 'S', 1), end(1, 'D', 3)], kind=2, middles=[('2000', '7000')])]))
write('04-middle-out', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], kind=3, middles=[('20000000', '3000')])]))
write('05-break-middle-out', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], kind=2, middles=[('3000', '-10000001')])]))
write('06-label-out', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], labels=[(0, 'x', '10000001', '0')], assoc='x')]))
write('07-empty-label-out', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], labels=[(1, '', '0', '-20000000')])]))
write('08-font-out', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], font=5000)]))
write('09-font-negative', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], font=-12)]))
write('10-terminal-out', block(base + [line('L', [end(0, 'S', 0), end(1, '', None, ('7000', '99999999'))], kind=3)]))
write('11-shape-out', block([fig('Start', 'S', 10000001, 0), fig('End', 'E', 0, 0), line('L', [end(0, 'S', 0), end(1, 'E', 4)])]))
write('12-shape-edge', block([fig('Start', 'S', 10000000, -10000000), fig('Decision', 'D', -10000000, 10000000), line('L', [end(0, 'S', 0), end(1, 'D', 4)])]))
write('13-end-not-copied', block(base + [line('L', [end(0, 'S', 0), end(1, 'X', 4)]), line('L2', [end(0, 'S', 1), end(1, 'E', 2)])]))
write('14-line-on-itself', block(base + [line('L', [end(0, 'L', 0), end(1, 'E', 4)])]))
write('15-line-on-line', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)]), line('M', [end(0, 'L', 0), end(1, 'E', 4)])]))
write('16-point-out', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 8)])]))
write('17-point-negative', block(base + [line('L', [end(0, 'S', -1), end(1, 'E', 1)])]))
write('18-third-end', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4), end(2, 'D', 1)])]))
write('19-end-twice', block(base + [line('L', [end(0, 'S', 0), end(0, 'E', 4)])]))
write('20-line-kind-out', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], kind=7)]))
write('21-rel-kind-out', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], rel=9)]))
write('22-self-parent', block([fig('Start', 'S', 0, 0, 'S'), fig('RoundRect', 'R', 0, 0, 'R'), line('L', [end(0, 'S', 0), end(1, 'R', 0)], parent='L')]))
write('23-parent-loop', block([fig('RoundRect', 'A', 0, 0, 'C'), fig('RoundRect', 'B', 0, 0, 'A'), fig('RoundRect', 'C', 0, 0, 'B'), fig('Start', 'S', 0, 0, 'A')]))
write('24-chain', block([fig('RoundRect', 'K%d' % i, i * 10, 0, 'K%d' % (i - 1) if i else '') for i in range(150)] + [line('LK', [end(0, 'K149', 0), end(1, 'K0', 1)], parent='K120')]))
write('25-repeated-ids', block([fig('Start', 'B', 0, 0), fig('End', 'B', 9000, 0), fig('Decision', 'D', 0, 0), line('L', [end(0, 'B', 0), end(1, 'D', 1)]), line('L', [end(0, 'D', 0), end(1, 'B', 3)], kind=1)]))
deep = '<ClipboardData Version="102" ApplicationType="Brantis" DataType="UmlObjList"><UmlObjList>' + '<a>' * 5000 + '</a>' * 5000 + '</UmlObjList></ClipboardData>'
write('26-deep-nesting', deep)
write('27-japanese-ids', block([fig('Start', '開始 1', 0, 0), fig('End', '終了', 9000, 0, '開始 1'), fig('Decision', '分岐', 0, 5000),
      line('コネクタ', [end(0, '開始 1', 0), end(1, '終了', 4)], parent='分岐'), line('コネクタ 1', [end(0, '終了', 0), end(1, '分岐', 4)])]))
write('28-wide-ids', block([fig('Start', '\U0001F600', 0, 0), fig('End', '①②', 9000, 0, '\U0001F600'), fig('End', '\u00e9\u20ac', 0, 9000, '\U0001F601'),
      line('\u2603', [end(0, '\U0001F600', 0), end(1, '①②', 4)]), line('\u2604', [end(0, '\u00e9\u20ac', 0), end(1, '\U0001F601', 4)])]))
write('29-mixed-kinds', block(base + [fig('RoundRect', 'R', 20000, 0), fig('Ellipse', 'C', 30000, 0), fig('BoxStr', 'T', 0, 30000), fig('Class', 'K', 40000, 0),
      line('L1', [end(0, 'S', 0), end(1, 'K', 2)]), line('L2', [end(0, 'R', 0), end(1, 'E', 4)]), line('L3', [end(0, 'K', 0), end(1, 'D', 4)], kind=2, middles=[('1', '2')])]))
write('30-parent-free-end', block(base + [line('L', [end(0, 'S', 0), end(1, '', None, ('100', '100'))], kind=3, parent='D'), line('L2', [end(0, 'S', 0), end(1, 'E', 4)], parent='ZZ')]))
write('31-line-missing-objectinfo-key', block(base + [line('L', [end(0, 'S', 0), '<dpdData>' + P('CnctID', 1) + P('ObjectName', 'E') + '</dpdData>'])]))
write('32-break-no-middle', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], kind=2)]))
write('33-about-many', block(base + [line('L%d' % i, [end(0, 'S', i % 8), end(1, 'E', (i * 3) % 8)], kind=3, middles=[(str(100 * j), str(50 * j)) for j in range(i % 5)]) for i in range(60)]))
write('34-shape-y-out', block([fig('Decision', 'D', 0, -10000001)]))
write('35-line-x-not-unbounded', block(base + [setp(line('L', [end(0, 'S', 0), end(1, 'E', 4)]), 'x', '20000000')]))
write('36-about-out-with-fault-later', block(base + [line('L', [end(0, 'S', 0), end(1, 'E', 4)], kind=3, middles=[('1', '-20000000')]), fig('Start', 'Z', 20000000, 0), line('M', [end(0, 'L', 0), end(1, 'E', 4)])]))
write('37-version', block(base, version='101'))
big = [fig('Start', 'N%d' % i, (i % 50) * 12000, (i // 50) * 6000) for i in range(300)] + [line('W%d' % i, [end(0, 'N%d' % i, 0), end(1, 'N%d' % ((i + 1) % 300), 4)], kind=i % 4, middles=[('5', '6')] if i % 4 >= 2 else None) for i in range(300)]
write('38-many', block(big))
write('39-numbered-names', block([fig('Start', 'A', 0, 0), fig('End', 'A 1', 9000, 0), line('A 2', [end(0, 'A', 0), end(1, 'A 1', 4)])]))
write('40-repeated-lines', block(base + [line('L', [end(0, 'S', 0), end(1, 'X', 4)]), line('L', [end(0, 'S', 1), end(1, 'E', 2)]), line('M', [end(0, 'E', 0), end(1, 'D', 4)]), line('M', [end(0, 'E', 0), end(1, 'Q', 4)])]))
write('41-line-on-left-out-line', block(base + [line('L1', [end(0, 'S', 0), end(1, 'X', 4)]), line('L2', [end(0, 'L1', 0), end(1, 'E', 4)]), line('L0', [end(0, 'L1', 0), end(1, 'E', 4)])]))
write('42-child-of-left-out', block(base + [line('L', [end(0, 'S', 0), end(1, 'X', 4)]), fig('Start', 'C', 0, 0, 'L'), fig('End', 'C2', 0, 0, 'C')]))
write('43-byte-order', block([fig('Start', n, i * 100, 0) for i, n in enumerate(['~', 'a', '\uff21', '\uff71', 'A', '\u3042', 'Z 1', 'Z', '!'])] + [line('\uff71\uff72', [end(0, '~', 0), end(1, '\uff71', 4)]), line('!!', [end(0, 'a', 0), end(1, '\u3042', 4)])]))
print(len(os.listdir(out)), 'blocks in', out)
