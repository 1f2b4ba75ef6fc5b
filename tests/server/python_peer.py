#!/usr/bin/python3
"""A second, independent Socket.IO server for the client's interop test: Debian's python3-socketio
on python3-aiohttp (run it with /usr/bin/python3, which sees Debian's packages).

    /usr/bin/python3 -u python_peer.py [--ping-interval MS] [--ping-timeout MS]

Listens on 127.0.0.1 with a free port, WebSocket transport only, and prints {"port": N}. On each
connection it sends "welcome"; it answers "hello" with "hello_back" carrying the data it got. It
reads one JSON command a line on stdin and answers each with one JSON line:

    received                      {"ok": true, "received": [...]}, everything recorded, in order
    push {event, data, ack}       emit to every client; with ack, the answer is recorded as "ack"
    wait {type, count, timeoutMs} answer once `count` records of `type` exist ("ok" false if not)
    exit                          answer, then stop

It stops when stdin closes.
"""
import asyncio
import json
import sys

import socketio
from aiohttp import web


def option(name, fallback):
    if name in sys.argv[:-1]:
        return float(sys.argv[sys.argv.index(name) + 1])
    return fallback


received = []
changed = asyncio.Event()

sio = socketio.AsyncServer(async_mode='aiohttp', transports=['websocket'],
                           ping_interval=option('--ping-interval', 25000) / 1000.0,
                           ping_timeout=option('--ping-timeout', 20000) / 1000.0)
clients = []


def record(entry):
    received.append(entry)
    changed.set()


@sio.event
async def connect(sid, environ):
    clients.append(sid)
    record({'type': 'connect'})
    await sio.emit('welcome', {'server': 'python', 'greeting': 'привет', 'n': '1'}, to=sid)


@sio.event
async def disconnect(sid):
    if sid in clients:
        clients.remove(sid)
    record({'type': 'disconnect'})


@sio.on('*')
async def any_event(event, sid, *args):
    record({'type': 'event', 'event': event, 'args': list(args)})
    if event == 'hello':
        await sio.emit('hello_back', args[0] if args else {}, to=sid)


async def push(cmd):
    for sid in list(clients):
        if cmd.get('ack'):
            def answered(*args, event=cmd['event']):
                record({'type': 'ack', 'event': event, 'args': list(args)})
            await sio.emit(cmd['event'], cmd.get('data', {}), to=sid, callback=answered)
        else:
            await sio.emit(cmd['event'], cmd.get('data', {}), to=sid)


async def wait(cmd):
    deadline = asyncio.get_running_loop().time() + cmd.get('timeoutMs', 5000) / 1000.0
    while sum(1 for r in received if r['type'] == cmd['type']) < cmd['count']:
        left = deadline - asyncio.get_running_loop().time()
        if left <= 0:
            return {'ok': False, 'received': received}
        changed.clear()
        try:
            await asyncio.wait_for(changed.wait(), left)
        except asyncio.TimeoutError:
            pass
    return {'ok': True, 'received': received}


async def handle(cmd):
    name = cmd.get('cmd')
    if name == 'received':
        return {'ok': True, 'received': received}
    if name == 'push':
        await push(cmd)
        return {'ok': True}
    if name == 'wait':
        return await wait(cmd)
    if name == 'exit':
        return {'ok': True, 'exit': True}
    return {'ok': False, 'error': 'unknown command %s' % name}


async def main():
    app = web.Application()
    sio.attach(app)
    runner = web.AppRunner(app)
    await runner.setup()
    site = web.TCPSite(runner, '127.0.0.1', 0)
    await site.start()
    port = site._server.sockets[0].getsockname()[1]
    print(json.dumps({'port': port}), flush=True)

    loop = asyncio.get_running_loop()
    reader = asyncio.StreamReader()
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
    while True:
        line = await reader.readline()
        if not line:
            break
        if not line.strip():
            continue
        try:
            reply = await handle(json.loads(line))
        except Exception as e:  # a bad command is the test's fault: say so, keep serving
            reply = {'ok': False, 'error': str(e)}
        print(json.dumps(reply, ensure_ascii=False), flush=True)
        if reply.get('exit'):
            break
    await runner.cleanup()


asyncio.run(main())
